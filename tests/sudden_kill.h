// Sudden death for tests of what a game leaves on disk: a forked child does its work and
// reports each step to the parent as a line "<letter> <number>"; the parent kills it with
// SIGKILL at the step it chooses (after an optional delay) and reads what the child had
// reported until it died. A child that ran out of work waits to be killed, so every run ends
// the same way a player's pulled power cord does.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace sudden_kill {

struct Report {
  char kind = 0;
  int number = 0;
};

// Called in the child: one step, written at once (a pipe write of a short line is whole).
inline void report(int out, char kind, int number) {
  const std::string line = std::string(1, kind) + " " + std::to_string(number) + "\n";
  if (::write(out, line.data(), line.size()) < 0) ::_exit(3);
}

// Runs `work(out)` in a child; when `killOn` first holds for a report the child is killed
// `delayUs` later (the child may also die by its own SIGKILL). Returns every report the child
// made, those written before its death included.
inline std::vector<Report> runUntilKilled(const std::function<void(int out)>& work,
                                          const std::function<bool(const Report&)>& killOn, int delayUs) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    work(fds[1]);
    report(fds[1], 'E', 0);  // out of work: the parent kills it now
    for (;;) ::pause();
  }
  ::close(fds[1]);
  FILE* in = ::fdopen(fds[0], "r");
  std::vector<Report> reports;
  bool killed = false;
  Report r;
  while (std::fscanf(in, " %c %d", &r.kind, &r.number) == 2) {
    reports.push_back(r);
    if (!killed && (r.kind == 'E' || killOn(r))) {
      if (delayUs > 0 && r.kind != 'E') ::usleep(static_cast<useconds_t>(delayUs));
      ::kill(child, SIGKILL);
      killed = true;  // what it wrote before dying is still read, to the end of the pipe
    }
  }
  std::fclose(in);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
  return reports;
}

}  // namespace sudden_kill
