// A whole autoplayed battle without a window, as `stackfire --headless --scene battle
// --level N --seed N --autoplay --memory-store` plays it: default 1/120 s frames, both
// sides choosing their cards. One iteration is one match, from the scene load to the first
// result screen; building the engine (sound synthesis, the level table) is not timed.
//
//   x_real_time   game seconds played per second of wall time
//   us_per_frame  wall microseconds per frame
//   frames        frames of the last match
#include "app/program/paths.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "platform/core/statics.h"
#include "platform/engine/engine.h"
#include "scenes/game_scenes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

namespace {

constexpr double kFrame = 1.0 / 120.0;

void BM_HeadlessMatch(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  double gameSeconds = 0;
  double wallSeconds = 0;
  long frames = 0;
  long lastFrames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::EngineConfig config;
    config.seed = static_cast<uint64_t>(level);
    config.services.assetsDir = app::findAssetsDir();  // the store stays in memory
    auto engine = std::make_unique<platform::Engine>(std::move(config));
    engine->log().setCaptureEnabled(false);
    scenes::registerGameScenes(*engine);
    game::GameManagement::AutoPlayPlayer = true;
    game::GameManagement::SetCurrentLevel(level);
    std::optional<game::MatchResult> result;
    const platform::Connection finished =
        game::MatchResults::Finished.subscribe([&result](const game::MatchResult& r) { result = r; });
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    const long firstFrame = engine->clock().frameCount();
    engine->loadSceneNow(scenes::kBattleScene);
    engine->runFor(900, kFrame, [&result] { return result.has_value(); });
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lastFrames = engine->clock().frameCount() - firstFrame;
    frames += lastFrames;
    gameSeconds += engine->clock().time();

    state.PauseTiming();
    if (!result) {
      state.SkipWithError("the match gave no result in 900 game seconds");
      break;
    }
    engine.reset();
    state.ResumeTiming();
  }
  if (wallSeconds > 0 && frames > 0) {
    state.counters["x_real_time"] = gameSeconds / wallSeconds;
    state.counters["us_per_frame"] = wallSeconds * 1e6 / static_cast<double>(frames);
    state.counters["frames"] = static_cast<double>(lastFrames);
  }
}
BENCHMARK(BM_HeadlessMatch)->Arg(1)->Arg(6)->Arg(29)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
