/*
 * Forwards level starts, losses and wins to the level analytics service, and quietly does nothing
 * when no engine is running or the engine has no such service set.
 */
#include "match/game_event.h"

#include "platform/engine/engine.h"

namespace game {

namespace {
platform::LevelAnalytics* analytics() {
  auto* engine = platform::Engine::current();
  return engine ? engine->services().levelAnalytics.get() : nullptr;
}
}  // namespace

void GameEvent::StartLevel(int LevelNumber) {
  if (auto* a = analytics()) a->levelStarted(LevelNumber);
}

void GameEvent::LevelFailed(int LevelNumber) {
  if (auto* a = analytics()) a->levelFinished(false, 0, LevelNumber);
}

void GameEvent::LevelWin(int LevelNumber) {
  if (auto* a = analytics()) a->levelFinished(true, 0, LevelNumber);
}

}  // namespace game
