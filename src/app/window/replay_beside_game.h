// The result screens' "Watch replay" in the window and in the browser page, without closing
// the game: the replay plays in an engine of its own beside the game's. While it runs the
// game engine gets no frames (its clock stands, its sounds are held) and the window shows,
// steps and takes input for the replay engine, which plays as a WatchedReplay (its mark, its
// pause and speeds, its end); when the replay is left (Escape / back, or its BACK) that
// engine is destroyed and the window shows the game again, on the same result screen in the
// same state. WATCH AGAIN makes a fresh replay engine in its place.
//
// Both engines live on one thread, where World::current() falls back to the newest world:
// the replay's while it exists. So every call this makes into either engine runs inside that
// engine's own calls or its own World::Scope, and an engine is made or destroyed only
// between loop turns (shown()), never inside one of its own frames.
#pragma once

#include "app/program/options.h"
#include "app/replay/replay_file.h"
#include "app/window/fixed_frame_pacer.h"
#include "app/window/watched_replay.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Engine;
struct EngineConfig;
}  // namespace platform

namespace app {

class MatchRecording;

class ReplayBesideGame {
 public:
  // `configureReplay` may add to each replay engine's set-up (the window's audio device).
  using Configure = std::function<void(platform::EngineConfig&)>;

  // `game`, `recording` (the game's matches) and `options` outlive this. The game steps in
  // whole frames of --frame-time at --speed, at most `mostGameFramesACall` a call.
  ReplayBesideGame(platform::Engine& game, const MatchRecording& recording, const Options& options,
                   int mostGameFramesACall, Configure configureReplay = {});
  ReplayBesideGame(const ReplayBesideGame&) = delete;
  ReplayBesideGame& operator=(const ReplayBesideGame&) = delete;
  ~ReplayBesideGame();

  // The engine on screen. Starts a replay asked for since the last call and ends one that was
  // left, so it is called between loop turns only (GameWindow::run's ShownEngine).
  platform::Engine& shown();
  [[nodiscard]] bool watching() const { return watch_ != nullptr; }
  // The watched replay has come to its end (its result screen shows).
  [[nodiscard]] bool replayEnded() const;
  // The replay being watched, while one is.
  [[nodiscard]] WatchedReplay* watched();

  // The window's hooks, each for the engine on screen.
  // Real time passed: whole frames of the game, or of the replay at --speed.
  void advance(double realSeconds);
  // Escape / back: leaves the replay, or presses the game's close-menu or pause button.
  void back();
  // A tap while the replay is watched (taps do not reach its match), in drawable pixels: the
  // replay's own buttons answer it.
  void watchTap(platform::Vec2 screenPixels);
  // The window going to the background and back: both engines' games hear it.
  void setInBackground(bool away);

  // Told whenever the engine on screen changes, after the change: the window makes its taps
  // watch-only and sends its own log lines to the engine shown.
  std::function<void(platform::Engine& shown, bool watching)> onSwitch;
  // Just before a replay's engine goes (the window lets go of what it drew from it).
  std::function<void(platform::Engine& going)> onEngineGone;
  // SHARE at the end of each replay watched, when set.
  WatchedReplay::Share share;

 private:
  struct Watch;
  void start();
  void end();
  void dropWatch();
  void makeWatch(double speed);

  platform::Engine& game_;
  const MatchRecording& recording_;
  const Options& options_;
  FixedFramePacer gamePacer_;
  Configure configureReplay_;
  platform::Connection asked_;
  std::optional<Replay> toWatch_;
  std::optional<Replay> watching_;  // kept for WATCH AGAIN
  std::unique_ptr<Watch> watch_;
  bool heldGameAudio_ = false;
};

}  // namespace app
