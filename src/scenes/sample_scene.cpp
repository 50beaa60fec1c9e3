#include "scenes/sample_scene.h"

#include "platform/engine/engine.h"

#include <fmt/format.h>

namespace scenes {

namespace {
// Counts down, logging once a second, and reloads the scene when it reaches zero.
class Countdown : public platform::Component {
 public:
  int from = 3;
  void onStart() override { startRoutine(tick()); }
  platform::Routine tick() {
    for (int i = from; i > 0; --i) {
      engine().log().info(fmt::format("Countdown {} at {}", i, platform::formatVector(node().position())));
      co_await platform::WaitSeconds{1.0f};
    }
    engine().log().info("Countdown done, reloading the sample scene.");
    engine().loadScene(engine().activeScene());
  }
};
}  // namespace

void buildSampleScene(platform::World& world) {
  platform::Node& n = world.createNode("Countdown");
  n.setLocalPosition({1, 2, 0});
  n.add<Countdown>();
}

}  // namespace scenes
