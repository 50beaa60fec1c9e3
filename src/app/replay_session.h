// Recording a battle session's first match to a replay file, and playing a replay file again
// with a check of every turn's state hash.
#pragma once

#include "app/options.h"
#include "app/replay_file.h"
#include "platform/core/event.h"

#include <memory>
#include <string>

namespace platform {
class Engine;
}

namespace app {

// Keeps what a match needs to be played again while it runs. Built before the battle scene
// loads; finish() writes the file once the first result is in.
class ReplayRecorder {
 public:
  ReplayRecorder(platform::Engine& engine, const Options& options);
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // Writes the file; logs an error and returns false when it cannot.
  bool finish(const std::string& resultLine);

 private:
  platform::Engine& engine_;
  std::string path_;
  Replay replay_;
  bool done_ = false;
  platform::Connection played_;
  platform::Connection passed_;
};

struct ReplayOutcome {
  enum class Status { Matches, Differs, BadFile, NoResult } status = Status::BadFile;
  int turn = 0;      // the first turn that differs (1-based), when it does
  std::string line;  // what to print
};

// Plays the replay headless in a fresh engine and compares each turn as it opens.
[[nodiscard]] ReplayOutcome playReplay(const Replay& replay, const Options& options);

// --replay FILE: prints "replay matches" and returns 0, or one line on what differs (1), or
// on what is wrong with the file (2).
int runReplay(const Options& options);

}  // namespace app
