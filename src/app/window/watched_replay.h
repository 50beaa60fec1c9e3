// A replay played on screen for someone to watch: the playback (its own engine, checked turn
// by turn) paced at a speed the watcher picks (scenes::kReplaySpeeds), with the overlay that
// says it is a replay, its own pause, and its own end. The watcher's taps never reach the
// match; tap() takes them and answers only the overlay's buttons, outside the replay's frames,
// so they change nothing the hashes see.
//
// Watching again needs a fresh engine, and leaving ends this one: both are only asked for
// here (againAsked, leaveAsked), and the owner makes or drops the replay between loop turns.
#pragma once

#include "app/program/options.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_session.h"
#include "app/window/replay_pacer.h"
#include "platform/core/math.h"
#include "scenes/replay_overlay.h"

#include <functional>
#include <string>

namespace platform {
class Log;
struct EngineConfig;
}  // namespace platform

namespace app {

class WatchedReplay {
 public:
  using Configure = std::function<void(platform::EngineConfig&)>;
  using OnEnd = std::function<void(const ReplayOutcome&)>;
  // Shares the replay and says in a line what it did (copied, shared, saved as a file); notes
  // go to the replay engine's log.
  using Share = std::function<std::string(const Replay&, platform::Log&)>;

  // Starts at `speed` times real time. `leaveCaption` is the caption of leaving (BACK beside
  // the game, CLOSE in a window of its own). `onEnd` hears the outcome once, when it comes.
  WatchedReplay(const Replay& replay, const Options& options, double speed, const std::string& leaveCaption,
                const Configure& configure = {}, OnEnd onEnd = {});
  WatchedReplay(const WatchedReplay&) = delete;
  WatchedReplay& operator=(const WatchedReplay&) = delete;

  [[nodiscard]] platform::Engine& engine() { return playback_.engine(); }
  [[nodiscard]] const ReplayOutcome& outcome() const { return playback_.outcome(); }

  // A replay that matched then offers SHARE at its end, beside WATCH AGAIN. Set before the end.
  void offerShare(Share share) { share_ = std::move(share); }

  // Real time passed: the recording's frames it owes at the speed picked; none while paused.
  void advance(double realSeconds);
  // A tap at a point of the window, in drawable pixels.
  void tap(platform::Vec2 screenPixels);

  void setPaused(bool paused);
  void setSpeed(double speed);
  [[nodiscard]] bool paused() const { return paused_; }
  [[nodiscard]] double speed() const { return speed_; }
  [[nodiscard]] bool ended() const { return pacer_.ended(); }
  [[nodiscard]] bool againAsked() const { return again_; }
  [[nodiscard]] bool leaveAsked() const { return leave_; }

 private:
  void showEnd(const ReplayOutcome& outcome);

  Replay replay_;  // what SHARE sends
  ReplayPlayback playback_;
  ReplayPacer pacer_;
  std::string leaveCaption_;
  OnEnd onEnd_;
  Share share_;
  scenes::ReplayOverlay overlay_;
  scenes::ReplayEndButtons end_;
  double speed_;
  bool paused_ = false;
  bool again_ = false;
  bool leave_ = false;
};

}  // namespace app
