// Starts the game's own program the way a player or a script would, for tests of the whole
// process: its exit code and what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace game::testing {

struct ProgramRun {
  int exitCode = -1;  // -1 when the program could not start or did not exit by itself
  std::string output;

  [[nodiscard]] std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::istringstream s(output);
    for (std::string line; std::getline(s, line);) out.push_back(line);
    return out;
  }
};

enum class Streams { OutputAndErrors, OutputOnly };

// `arguments` follow the program's path on a shell line, `environment` goes before it (for
// example "env -u DISPLAY "). Errors are read too unless only the output is asked for.
inline ProgramRun runProgram(const std::string& program, const std::string& arguments,
                             const std::string& environment = "", Streams streams = Streams::OutputAndErrors) {
  ProgramRun run;
  const std::string command = environment + program + " " + arguments +
                              (streams == Streams::OutputAndErrors ? " 2>&1" : "");
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The program this build made.
inline ProgramRun runStackfire(const std::string& arguments, const std::string& environment = "",
                               Streams streams = Streams::OutputAndErrors) {
  return runProgram(STACKFIRE_BINARY, arguments, environment, streams);
}

}  // namespace game::testing
