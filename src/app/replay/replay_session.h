// Recording a battle session's first match to a replay file, and playing a replay file again
// with a check of every turn's state hash.
#pragma once

#include "app/program/options.h"
#include "app/replay/replay_file.h"
#include "match/match_result.h"
#include "platform/core/event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Engine;
struct EngineConfig;
}

namespace app {

// Keeps what a match needs to be played again while it runs. Built as the battle scene
// begins to build (MatchRecording does that); finish() completes it once the result is in
// and writes the file at `path` (none when empty: the replay is only wanted for the library).
// A match that does not start a fresh engine keeps where the generator and the clock stood.
class ReplayRecorder {
 public:
  ReplayRecorder(platform::Engine& engine, const Options& options, std::string path);
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // Writes the file; logs an error and returns false when it cannot.
  bool finish(const std::string& resultLine);
  [[nodiscard]] const Replay& replay() const { return replay_; }
  // Game time when the match began, which its result line counts from.
  [[nodiscard]] double startTime() const { return startTime_; }

 private:
  platform::Engine& engine_;
  double startTime_ = 0;
  std::string path_;
  Replay replay_;
  bool done_ = false;
  platform::Connection played_;
  platform::Connection enemyPlayed_;
  platform::Connection passed_;
};

struct ReplayOutcome {
  // OtherGame: it did not match, and another version of the game (or one before the current
  // file format) recorded it; the line names both versions instead of the turn.
  enum class Status { Matches, Differs, BadFile, NoResult, OtherGame } status = Status::BadFile;
  int turn = 0;      // the first turn that differs (1-based), when it does
  std::string line;  // what to print
};

// Check: a recorded match, each turn compared with the file. Live: a match being played
// online, whose taps arrive while it runs (appendInput) from the match's server; it starts
// from the level table's entry, keeps each turn's hashes and the taps it played, and
// recorded() is then a replay that plays back as this one.
enum class PlaybackKind { Check, Live };

// A replay being played in a fresh engine of its own (memory store, the replay's seed and
// frame time), one frame at a time, each turn compared as it opens. The game's replay
// switches are set while it lives. The headless check, the window, the match server and
// its online clients drive one.
class ReplayPlayback {
 public:
  // `configure` may add to the engine's set-up (the window's audio device).
  ReplayPlayback(const Replay& replay, const Options& options,
                 const std::function<void(platform::EngineConfig&)>& configure = {},
                 PlaybackKind kind = PlaybackKind::Check);
  ReplayPlayback(const ReplayPlayback&) = delete;
  ReplayPlayback& operator=(const ReplayPlayback&) = delete;
  ~ReplayPlayback();

  // Plays one frame of the replay's frame time. False once it has ended (a result, a
  // difference, or --seconds of game time); outcome() then says how.
  bool step();
  [[nodiscard]] bool done() const { return done_; }
  [[nodiscard]] const ReplayOutcome& outcome() const { return outcome_; }
  [[nodiscard]] platform::Engine& engine() { return *engine_; }
  [[nodiscard]] double frameTime() const { return options_.frameTime; }

  // --- a live match ---
  // A tap to be queued before frame `frame` runs; frames must not go back.
  void appendInput(const ReplayInput& input);
  [[nodiscard]] long frameCount() const;
  // Why the left (or, in a two-player match, the right) side cannot tap this card now, or
  // nothing when it can.
  [[nodiscard]] std::optional<std::string> tapProblem(bool leftSide, int position, int card);
  // True while the player's (left) side has the turn.
  [[nodiscard]] bool playerTurn();
  // The match so far as a replay: its taps, its turns' hashes and, once there, its result.
  [[nodiscard]] Replay recorded() const;
  // Each turn as it opens: (turn, 1-based; whether the player's side has it; its hashes).
  std::function<void(int, bool, const TurnHashes&)> turnOpened;
  // The automatic player's pick that the live match held back (board position, card id).
  std::function<void(int, int)> pickHeld;

 private:
  void load();
  void conclude();
  void compareResult();

  Replay replay_;
  Options options_;
  std::unique_ptr<platform::Engine> engine_;
  ReplayOutcome outcome_;
  platform::Connection passed_;
  platform::Connection finished_;
  platform::Connection held_;
  PlaybackKind kind_;
  std::optional<game::MatchResult> result_;
  std::size_t turn_ = 0;
  std::size_t next_ = 0;
  std::size_t nextEnemyPick_ = 0;
  double start_ = 0;
  bool stop_ = false;
  bool done_ = false;
  bool loaded_ = false;
};

// Plays the replay headless in a fresh engine and compares each turn as it opens.
[[nodiscard]] ReplayOutcome playReplay(const Replay& replay, const Options& options);

// Reads and parses a replay file; on a fault prints one line to stderr and gives nothing.
[[nodiscard]] std::optional<Replay> readReplayFile(const std::string& path);

// The replay that --replay-link or --replay names; on a fault prints one line to stderr.
[[nodiscard]] std::optional<Replay> readGivenReplay(const Options& options);

// --replay FILE (headless): prints "replay matches" and returns 0, or one line on what
// differs (1), or on what is wrong with the file (2).
int runReplay(const Options& options);

}  // namespace app
