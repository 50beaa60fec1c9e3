#include "app/window/replay_beside_game.h"

#include "app/replay/match_recording.h"
#include "app/replay/replay_session.h"
#include "app/window/back_key.h"
#include "app/window/replay_pacer.h"
#include "app/window/watched_replay.h"
#include "match/ui_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/services/app_lifecycle.h"

#include <fmt/format.h>

namespace app {

// One replay being watched: its engine, pacing and overlay (WatchedReplay). It is destroyed
// at the next loop turn after it is left, outside its own calls.
struct ReplayBesideGame::Watch {
  Watch(const Replay& replay, const Options& options, double speed, const Configure& configure)
      : watched(replay, options, speed, "BACK", configure, [this](const ReplayOutcome& outcome) {
          watched.engine().log().info(fmt::format("The replay has ended: {}.", outcome.line));
        }) {}

  WatchedReplay watched;
  bool left = false;
};

ReplayBesideGame::ReplayBesideGame(platform::Engine& game, const MatchRecording& recording, const Options& options,
                                   int mostGameFramesACall, Configure configureReplay)
    : game_(game), recording_(recording), options_(options),
      gamePacer_(options.frameTime, options.speed, mostGameFramesACall), configureReplay_(std::move(configureReplay)) {
  const platform::World::Scope scope(game_.world());
  // The game's result screens carry the button; the replay's own engine has its own switch
  // (off), so a watched match offers no replay of itself.
  game::UIManager::ReplayOffered = true;
  // Raised inside the game's frame: the replay starts at the next loop turn, outside it.
  asked_ = game::UIManager::WatchReplayPressed.subscribe([this] {
    if (const std::optional<Replay>& last = recording_.lastReplay())
      toWatch_ = *last;
    else
      game_.log().warning("There is no recorded match to watch.");
  });
}

ReplayBesideGame::~ReplayBesideGame() {
  asked_.disconnect();
  dropWatch();
}

void ReplayBesideGame::dropWatch() {
  if (watch_ && onEngineGone) onEngineGone(watch_->watched.engine());
  watch_.reset();
}

platform::Engine& ReplayBesideGame::shown() {
  if (watch_ && (watch_->left || watch_->watched.leaveAsked())) end();
  if (watch_ && watch_->watched.againAsked()) {
    // The speed picked stays; the engine is a fresh one, so the match plays as recorded.
    const double speed = watch_->watched.speed();
    dropWatch();
    makeWatch(speed);
    platform::Engine& replay = watch_->watched.engine();
    replay.log().info(fmt::format("Watching the replay of level {} again.", watching_->level));
    if (onSwitch) onSwitch(replay, true);
  }
  if (toWatch_ && !watch_) start();
  toWatch_.reset();
  return watch_ ? watch_->watched.engine() : game_;
}

bool ReplayBesideGame::replayEnded() const { return watch_ && watch_->watched.ended(); }

WatchedReplay* ReplayBesideGame::watched() { return watch_ ? &watch_->watched : nullptr; }

void ReplayBesideGame::makeWatch(double speed) {
  watch_ = std::make_unique<Watch>(*watching_, options_, speed, configureReplay_);
  if (share) watch_->watched.offerShare(share);
  watch_->watched.engine().setScreenSize(game_.screenSize());
  watch_->watched.engine().setSafeInsets(game_.safeInsets());
}

void ReplayBesideGame::start() {
  // The game's sounds wait with its clock; the replay makes its own.
  if (!game_.audio().paused()) {
    game_.audio().pauseAll();
    heldGameAudio_ = true;
  }
  watching_ = toWatch_;
  makeWatch(options_.speed);
  platform::Engine& replay = watch_->watched.engine();
  replay.log().info(fmt::format("Watching the replay of level {}.", toWatch_->level));
  if (onSwitch) onSwitch(replay, true);
}

void ReplayBesideGame::end() {
  platform::Engine& replay = watch_->watched.engine();
  if (!watch_->watched.ended())
    replay.log().info(fmt::format("Replay left at {:.2f} s of game time.", replay.clock().time()));
  // Whatever the replay engine's back ends hold goes with it; the game takes the screen as
  // it left it.
  dropWatch();
  watching_.reset();
  if (heldGameAudio_) {
    game_.audio().resumeAll();
    heldGameAudio_ = false;
  }
  if (onSwitch) onSwitch(game_, false);
}

void ReplayBesideGame::advance(double realSeconds) {
  if (watch_) {
    if (!watch_->left) watch_->watched.advance(realSeconds);
    return;
  }
  // The frames stop as soon as the game asks to end.
  for (int n = gamePacer_.take(realSeconds); n > 0 && !game_.quitRequested(); --n) game_.frame(gamePacer_.frameTime());
}

void ReplayBesideGame::back() {
  if (watch_)
    watch_->left = true;
  else
    pressBack(game_);
}

void ReplayBesideGame::watchTap(platform::Vec2 screenPixels) {
  if (watch_ && !watch_->left) watch_->watched.tap(screenPixels);
}

void ReplayBesideGame::setInBackground(bool away) {
  {
    const platform::World::Scope scope(game_.world());
    game_.services().lifecycle.setInBackground(away);
  }
  if (watch_) {
    platform::Engine& replay = watch_->watched.engine();
    const platform::World::Scope scope(replay.world());
    replay.services().lifecycle.setInBackground(away);
  }
}

}  // namespace app
