#include "scenes/start_scene.h"

#include "platform/engine/engine.h"
#include "scenes/game_scenes.h"

namespace scenes {

namespace {
class StartSceneLoader : public platform::Component {
 public:
  void onStart() override { engine().loadScene(kHomeScene); }
};
}  // namespace

void buildStartScene(platform::World& world) { world.createNode("StartScene").add<StartSceneLoader>(); }

}  // namespace scenes
