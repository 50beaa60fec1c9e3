#include "app/battle_session.h"

#include "platform/engine/engine.h"
#include "scenes/game_scenes.h"

#include <cstdio>

namespace app {

int runBattleSession(platform::Engine& engine, const Options& options) {
  // Filled in once the battle scene exists.
  std::puts("The battle scene is not built yet.");
  return 2;
}

}  // namespace app
