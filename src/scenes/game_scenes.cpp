/*
 * Hands the engine the game's art, then pairs each scene's id with a name and the builder function
 * that makes the scene.
 */
#include "scenes/game_scenes.h"

#include "platform/engine/engine.h"
#include "scenes/art/game_art.h"
#include "scenes/battle_scene.h"
#include "scenes/home_scene.h"
#include "scenes/start_scene.h"

namespace scenes {

void registerGameScenes(platform::Engine& engine) {
  registerGameArt(engine.images());
  engine.registerScene(kStartScene, "start", buildStartScene);
  engine.registerScene(kHomeScene, "home", buildHomeScene);
  engine.registerScene(kBattleScene, "battle", buildBattleScene);
}

}  // namespace scenes
