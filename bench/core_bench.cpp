// Frame cost of the engine core with N nodes, each with a component that does a little work
// every frame and a routine that wakes up every few frames. The cost per node should stay
// flat as N grows.
#include "platform/engine/engine.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public platform::Component {
 public:
  float angle = 0;
  int wakes = 0;
  void onStart() override { startRoutine(pulse()); }
  void onFrame(float dt) override {
    angle += 90.0f * dt;
    node().setLocalEuler({0, 0, angle});
  }
  platform::Routine pulse() {
    for (;;) {
      co_await platform::WaitSeconds{0.05f};
      ++wakes;
    }
  }
};

void BM_FrameWithNodes(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  platform::Engine engine;
  engine.registerScene(0, "bench", [count](platform::World& world) {
    for (int i = 0; i < count; ++i) {
      platform::Node& n = world.createNode("spinner");
      n.setLocalPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
      n.add<Spinner>();
    }
  });
  engine.loadSceneNow(0);
  engine.frame(1.0 / 120);  // start steps
  for (auto _ : state) engine.frame(1.0 / 120);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["ns_per_node"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithNodes)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
