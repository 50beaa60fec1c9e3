// Cost of one frame of the tween runner with many tweens running. The game's budget:
// 10,000 running tweens advance in under 1 ms a frame.
//
//   AdvanceMixed      world and local moves, one-axis moves, rotations and getter/setter
//                     floats, all endless yoyos, so the count stays fixed
//   AdvanceMoves      world moves of root nodes only
//   AdvanceFloats     getter/setter float tweens only
//   AdvanceTurnover   tweens that end and are replaced by their completion callbacks,
//                     about 1% a frame, so handles, storage and callbacks churn
#include "platform/core/world.h"
#include "platform/tween/tween_runner.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 120.0f;

float durationFor(int i) { return 0.5f + 0.25f * static_cast<float>(i % 7); }

struct Scene {
  World world;
  TweenRunner tweens{world};
  std::vector<float> values;
  int listener = 0;

  Scene() {
    listener = world.addDestroyListener([this](NodeId id) { tweens.onNodeDestroyed(id); });
  }
  ~Scene() { world.removeDestroyListener(listener); }
};

void reportFrames(benchmark::State& state, const Scene& scene) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["tweens"] = static_cast<double>(scene.tweens.playingCount());
}

void AdvanceMixed(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene scene;
  scene.values.assign(static_cast<size_t>(n), 0.0f);
  Node& parent = scene.world.createNode("parent");
  parent.setLocalPosition({1, 2, 0});
  parent.setLocalScale({2, 2, 2});
  Node& holder = scene.world.createNode("holder");
  for (int i = 0; i < n; ++i) {
    const float d = durationFor(i);
    const auto f = static_cast<float>(i);
    Tween* t = nullptr;
    switch (i % 5) {
      case 0: {
        Node& node = scene.world.createNode("root");
        t = &scene.tweens.moveTo(node.ref(), {f, 1, 0}, d);
        break;
      }
      case 1: {
        Node& node = scene.world.createNode("child", &parent);
        t = &scene.tweens.moveTo(node.ref(), {0, f, 0}, d);
        break;
      }
      case 2: {
        Node& node = scene.world.createNode("axis");
        t = &scene.tweens.moveYTo(node.ref(), f, d).setEase(Ease::InOutSine);
        break;
      }
      case 3: {
        Node& node = scene.world.createNode("wheel");
        t = &scene.tweens.rotateLocalTo(node.ref(), {0, 0, -360}, d, RotateMode::FullTurn).setEase(Ease::Linear);
        break;
      }
      default: {
        float* v = &scene.values[static_cast<size_t>(i)];
        t = &scene.tweens.floatTo(holder.ref(), [v] { return *v; }, [v](float x) { *v = x; }, 1, d);
        break;
      }
    }
    t->setLoops(-1, LoopType::Yoyo);
  }
  scene.tweens.advance(kFrame);  // starts them all: read start values, outside the timing
  for (auto _ : state) scene.tweens.advance(kFrame);
  benchmark::DoNotOptimize(scene.values.data());
  reportFrames(state, scene);
}

void AdvanceMoves(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene scene;
  for (int i = 0; i < n; ++i) {
    Node& node = scene.world.createNode("n");
    scene.tweens.moveTo(node.ref(), {static_cast<float>(i), 1, 0}, durationFor(i)).setLoops(-1, LoopType::Yoyo);
  }
  scene.tweens.advance(kFrame);
  for (auto _ : state) scene.tweens.advance(kFrame);
  reportFrames(state, scene);
}

void AdvanceFloats(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene scene;
  scene.values.assign(static_cast<size_t>(n), 0.0f);
  Node& holder = scene.world.createNode("holder");
  for (int i = 0; i < n; ++i) {
    float* v = &scene.values[static_cast<size_t>(i)];
    scene.tweens.floatTo(holder.ref(), [v] { return *v; }, [v](float x) { *v = x; }, 1, durationFor(i))
        .setLoops(-1, LoopType::Yoyo);
  }
  scene.tweens.advance(kFrame);
  for (auto _ : state) scene.tweens.advance(kFrame);
  benchmark::DoNotOptimize(scene.values.data());
  reportFrames(state, scene);
}

// Each tween lasts about 100 frames and makes its successor when it completes.
void AdvanceTurnover(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene scene;
  std::vector<Node*> nodes;
  for (int i = 0; i < n; ++i) nodes.push_back(&scene.world.createNode("n"));
  std::function<void(int)> launch = [&](int i) {
    const float x = static_cast<float>(i % 17);
    scene.tweens.moveXTo(nodes[static_cast<size_t>(i)]->ref(), x, 100 * kFrame).onComplete([&launch, i] { launch(i); });
  };
  // First runs delayed by 0..99 frames, so that from then on about 1% end every frame.
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(i % 17);
    scene.tweens.moveXTo(nodes[static_cast<size_t>(i)]->ref(), x, 100 * kFrame)
        .setDelay(static_cast<float>(i % 100) * kFrame)
        .onComplete([&launch, i] { launch(i); });
  }
  for (int k = 0; k < 200; ++k) scene.tweens.advance(kFrame);
  for (auto _ : state) scene.tweens.advance(kFrame);
  reportFrames(state, scene);
}

}  // namespace

BENCHMARK(AdvanceMixed)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AdvanceMoves)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AdvanceFloats)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AdvanceTurnover)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
