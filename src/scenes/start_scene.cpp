#include "scenes/start_scene.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "scenes/game_scenes.h"

namespace scenes {

namespace {
// The analytics service's own first scene: it starts the service, then hands over to the
// home scene.
class StartSceneLoader : public platform::Component {
 public:
  void onStart() override {
    if (auto* analytics = engine().services().levelAnalytics.get()) analytics->initialize();
    engine().loadScene(kHomeScene);
  }
};
}  // namespace

void buildStartScene(platform::World& world) { world.createNode("StartScene").add<StartSceneLoader>(); }

}  // namespace scenes
