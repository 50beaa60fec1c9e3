// Frame time at 540 x 960 with the software renderer, update (the engine's frame) and draw
// measured apart:
//   BM_MatchFrames  every frame of a whole autoplayed match (levels 1, 6 and 29, seed =
//                   level) up to a second into its result screen; the scene load (building
//                   the scene and its textures, and waiting for every other picture to be
//                   drawn in the background) is timed on its own
//   BM_BattleFrame  the busiest second of an autoplayed battle: a first run finds the
//                   moment with the most things on screen, a second run stops just before
//                   it and times the frames through it
//   BM_HeavyScene   a synthetic scene (200 sprites, 6 particle effects, a 40-element
//                   canvas), independent of the game's content
// Each reports the median and the 99th percentile of its frames in milliseconds; the match
// also the worst frame, in the thread's CPU time (what the frame costs) and on the wall
// clock (which on a shared machine also holds the time other processes had the core).
// FRAME_LOG=FILE writes every frame of the matches to FILE: level, game time, the
// monotonic clock at the frame's start and end (to line frames up with a profile), update
// and draw CPU milliseconds.
#include "app/program/paths.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "platform/core/world.h"
#include "platform/draw/camera.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/art/game_art.h"
#include "scenes/game_scenes.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <numeric>
#include <ctime>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kW = 540, kH = 960;
constexpr double kFrame = 1.0 / 120.0;

using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

void report(benchmark::State& state, const std::vector<double>& update, const std::vector<double>& draw) {
  state.counters["update_p50_ms"] = percentile(update, 0.5);
  state.counters["update_p99_ms"] = percentile(update, 0.99);
  state.counters["draw_p50_ms"] = percentile(draw, 0.5);
  state.counters["draw_p99_ms"] = percentile(draw, 0.99);
}

// How much there is to draw: world items plus live particles plus interface items.
int load(platform::World& world) {
  int n = 0;
  for (const auto& item : platform::collectDrawItems(world)) {
    ++n;
    if (item.particles) n += item.particles->particleCount();
  }
  for (platform::Canvas* c : platform::rootCanvases(world)) n += static_cast<int>(platform::collectUiDrawItems(*c).size());
  return n;
}

std::unique_ptr<platform::Engine> battleEngine(int level = 6, uint64_t seed = 7, bool load = true) {
  platform::EngineConfig config;
  config.seed = seed;
  config.screenSize = {kW, kH};
  config.services.assetsDir = app::findAssetsDir();  // the level table; the store stays in memory
  auto engine = std::make_unique<platform::Engine>(std::move(config));
  scenes::registerGameScenes(*engine);
  game::GameManagement::AutoPlayPlayer = true;
  game::GameManagement::SetCurrentLevel(level);
  if (load) engine->loadSceneNow(scenes::kBattleScene);
  return engine;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// This thread's own CPU time in milliseconds: what a frame costs, without the time other
// processes on a shared machine held the core.
double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_MatchFrames(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  std::string error;
  auto target = platform::sdl::OffscreenRenderer::create(kW, kH, "", nullptr, &error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<double> update, draw, frame, wall;
  double loadMs = 0, matchSeconds = 0;
  const char* logPath = std::getenv("FRAME_LOG");
  std::FILE* frameLog = logPath ? std::fopen(logPath, "a") : nullptr;
  for (auto _ : state) {
    auto engine = battleEngine(level, static_cast<uint64_t>(level), false);
    std::optional<double> endedAt;
    const platform::Connection finished = game::MatchResults::Finished.subscribe(
        [&endedAt, &engine](const game::MatchResult&) { endedAt = engine->clock().time(); });
    const auto l0 = Clock::now();
    engine->loadSceneNow(scenes::kBattleScene);
    target->frameRenderer().prepare(*engine);
    target->frameRenderer().finishPreparing();
    loadMs = ms(Clock::now() - l0);
    // Up to a second into the result screen, which scales in over half a second.
    while (!endedAt || engine->clock().time() < *endedAt + 1.0) {
      if (engine->clock().time() > 600) {
        state.SkipWithError("no result within 600 s");
        return;
      }
      const double gameTime = engine->clock().time();
      const auto t0 = Clock::now();
      const double c0 = cpuMs();
      engine->frame(kFrame);
      const double c1 = cpuMs();
      target->draw(*engine);
      const double c2 = cpuMs();
      const auto t2 = Clock::now();
      update.push_back(c1 - c0);
      draw.push_back(c2 - c1);
      frame.push_back(c2 - c0);
      wall.push_back(ms(t2 - t0));
      // The steady clock is the monotonic one here, which perf can stamp samples with.
      if (frameLog)
        std::fprintf(frameLog, "%d %.4f %.6f %.6f %.3f %.3f\n", level, gameTime,
                     std::chrono::duration<double>(t0.time_since_epoch()).count(),
                     std::chrono::duration<double>(t2.time_since_epoch()).count(), c1 - c0, c2 - c1);
    }
    matchSeconds = *endedAt;
    if (frameLog) std::fclose(frameLog);
    state.SetIterationTime(std::accumulate(wall.begin(), wall.end(), 0.0) / 1000);
  }
  report(state, update, draw);
  state.counters["update_max_ms"] = *std::max_element(update.begin(), update.end());
  state.counters["draw_max_ms"] = *std::max_element(draw.begin(), draw.end());
  state.counters["frame_p50_ms"] = percentile(frame, 0.5);
  state.counters["frame_p99_ms"] = percentile(frame, 0.99);
  state.counters["frame_max_ms"] = *std::max_element(frame.begin(), frame.end());
  auto over16 = [](const std::vector<double>& v) {
    return static_cast<double>(std::count_if(v.begin(), v.end(), [](double f) { return f > 16; }));
  };
  state.counters["frames_over_16ms"] = over16(frame);
  state.counters["wall_p50_ms"] = percentile(wall, 0.5);
  state.counters["wall_p99_ms"] = percentile(wall, 0.99);
  state.counters["wall_max_ms"] = *std::max_element(wall.begin(), wall.end());
  state.counters["wall_over_16ms"] = over16(wall);
  state.counters["frames"] = static_cast<double>(frame.size());
  state.counters["match_s"] = matchSeconds;
  state.counters["load_ms"] = loadMs;
}
BENCHMARK(BM_MatchFrames)->Arg(1)->Arg(6)->Arg(29)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BattleFrame(benchmark::State& state) {
  // Find the busiest moment of the first 150 seconds.
  double busiest = 0;
  int most = -1;
  {
    auto scout = battleEngine();
    for (double t = 0; t < 150; t += 0.25) {
      scout->runFor(0.25, kFrame);
      if (const int n = load(scout->world()); n > most) {
        most = n;
        busiest = scout->clock().time();
      }
    }
  }
  auto engine = battleEngine();
  engine->runFor(std::max(0.0, busiest - 0.5), kFrame);
  std::string error;
  auto target = platform::sdl::OffscreenRenderer::create(kW, kH, "", nullptr, &error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<double> update, draw;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    engine->frame(kFrame);
    const auto t1 = Clock::now();
    target->draw(*engine);
    const auto t2 = Clock::now();
    update.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    draw.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  report(state, update, draw);
  state.counters["busiest_at_s"] = busiest;
  state.counters["things_drawn"] = most;
}
// One second of frames around the busiest moment (120 frames), a few times over.
BENCHMARK(BM_BattleFrame)->UseManualTime()->Iterations(120)->Repetitions(3)->Unit(benchmark::kMillisecond);

void buildHeavyScene(platform::World& world) {
  platform::Node& cam = world.createNode("Camera");
  cam.setLocalPosition({0, 2.6f, -11.5f});
  cam.add<platform::Camera>().background = platform::Color::rgb(72, 142, 214);
  const char* images[] = {"box/mortar", "box/missile", "box/laser", "box/gear", "box/flame", "box/cannon"};
  for (int i = 0; i < 200; ++i) {
    platform::Node& n = world.createNode(fmt::format("Sprite{}", i));
    n.setLocalPosition({-4.0f + static_cast<float>(i % 10) * 0.9f, static_cast<float>(i / 10) * 0.5f, 0});
    n.setLocalEuler({0, (i % 2) ? 180.0f : 0.0f, static_cast<float>(i * 7 % 40)});
    auto& s = n.add<platform::Sprite>();
    s.image = images[i % 6];
    s.size = {1.5f, 1.0f};
    s.color = (i % 2) ? platform::Color::rgb(232, 86, 52) : platform::Color::rgb(52, 136, 232);
  }
  for (int i = 0; i < 6; ++i) {
    platform::Node& n = world.createNode(fmt::format("Effect{}", i));
    n.setLocalPosition({-3.0f + static_cast<float>(i), 3, 0});
    auto& fx = n.add<platform::ParticleEffect>();
    fx.settings.looping = true;
    fx.settings.ratePerSecond = 120;
    fx.settings.startColor = platform::Color::rgb(255, 140, 30);
    fx.play();
  }
  platform::Node& canvas = world.createNode("Canvas");
  canvas.add<platform::Canvas>();
  for (int i = 0; i < 40; ++i) {
    platform::Node& n = world.createNode(fmt::format("Card{}", i), &canvas);
    auto& rect = n.add<platform::UiRect>();
    rect.setSizeDelta({160, 200});
    rect.setAnchoredPosition({-420.0f + static_cast<float>(i % 8) * 120, -800.0f + static_cast<float>(i / 8) * 120});
    n.add<platform::UiImage>().setSprite("ui/card");
    auto& t = n.add<platform::UiText>();
    t.setText(std::to_string(i % 13 + 1));
    t.setFontSize(80);
    t.setOutline(true);
  }
}

void BM_HeavyScene(benchmark::State& state) {
  platform::EngineConfig config;
  config.screenSize = {kW, kH};
  platform::Engine engine(std::move(config));
  scenes::registerGameArt(engine.images());
  engine.registerScene(0, "heavy", buildHeavyScene);
  engine.loadSceneNow(0);
  engine.runFor(1.0, kFrame);  // particles fill up
  std::string error;
  auto target = platform::sdl::OffscreenRenderer::create(kW, kH, "", nullptr, &error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<double> update, draw;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    engine.frame(kFrame);
    const auto t1 = Clock::now();
    target->draw(engine);
    const auto t2 = Clock::now();
    update.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    draw.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  report(state, update, draw);
}
BENCHMARK(BM_HeavyScene)->UseManualTime()->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
