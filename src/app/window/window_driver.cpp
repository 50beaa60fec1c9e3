#include "app/window/window_driver.h"

#include "app/search/search_seat.h"

#include "app/engine_setup.h"
#include "app/headless/headless_driver.h"
#include "app/notification_hooks.h"
#include "app/program/paths.h"
#include "app/replay/match_recording.h"
#include "app/replay/replay_session.h"
#include "app/window/fixed_frame_pacer.h"
#include "app/window/replay_pacer.h"
#include "app/window/watched_replay.h"
#include "app/window/replay_beside_game.h"
#include "app/window/replay_share.h"
#include "app/window/shared_replay_page.h"
#include "app/window/window_game.h"
#include "match/first_match_hints.h"
#include "match/game_management.h"
#include "match/ui_manager.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/statics.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"
#include "scenes/game_scenes.h"

#ifdef STACKFIRE_HAS_SDL
#include "platform/sdl/browser_loop.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/mixer_audio_output.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/share_text.h"
#endif

#include "platform/services/browser_storage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

namespace app {

namespace {

// A player's window deals new numbers each time it opens unless --seed names them. The seed
// is said once and goes into every replay the run records, so a match can still be played
// again exactly.
[[maybe_unused]] Options withPlayersSeed(const Options& options) {
  Options chosen = options;
  if (chosen.seedGiven) return chosen;
  std::random_device entropy;
  chosen.seed = (static_cast<uint64_t>(entropy()) << 32) | entropy();
  chosen.seedGiven = true;
  if (!chosen.quiet) {
    std::printf("Seed %llu (--seed %llu deals this run's numbers again).\n",
                static_cast<unsigned long long>(chosen.seed), static_cast<unsigned long long>(chosen.seed));
    std::fflush(stdout);
  }
  return chosen;
}

// Everything the window, the screenshot and the headless run share once the engine exists.
[[maybe_unused]] bool prepareEngine(platform::Engine& engine, const Options& options) {
  attachLogSinks(engine, options);
  // The page's pacer runs --speed times as many fixed frames (as the desktop window's does); a
  // screenshot, which has no pacer, takes --speed as its time scale, as a headless run does.
  if (!options.screenshot.empty()) engine.clock().setTimeScale(options.speed);
  scenes::registerGameScenes(engine);
  game::GameManagement::AutoPlayPlayer = options.autoplay;
  // A player sees the first battle's hints; an autoplayed match has nobody to read them.
  game::FirstMatchHints::Allowed = !options.autoplay;
  game::GameManagement::AutoPlayStrength =
      game::autoPlayerKindNamed(options.player).value_or(game::AutoPlayerKind::Random);
  applyLevelOption(options);
  applySeatOptions(options);
  applyOpenedFromNotification(engine, options);
  const auto index = engine.sceneIndex(options.scene);
  if (!index) {
    std::fprintf(stderr, "stackfire: no scene named %s\n", options.scene.c_str());
    return false;
  }
  engine.loadSceneNow(*index);
  return true;
}

// A --press: the button on the first node of that name, as a tap would press it.
[[maybe_unused]] void pressNamed(platform::Engine& engine, const std::string& name) {
  platform::Node* node = engine.world().find(name);
  auto* button = node ? node->get<platform::UiButton>() : nullptr;
  if (!button) {
    engine.log().warning(fmt::format("--press: no button named {}.", name));
    return;
  }
  if (!button->press()) engine.log().warning(fmt::format("--press: the button {} does not take taps now.", name));
}

}  // namespace

#ifdef STACKFIRE_HAS_SDL

int runWindow(const Options& options) {
  std::string why;
  if (!platform::sdl::hasDisplay(&why)) {
    return playHeadlessInstead(options, fmt::format("No display ({})", why));
  }
  std::string error;
  const int code = runGameWindow(withPlayersSeed(options), error);
  if (code < 0) return playHeadlessInstead(options, fmt::format("Cannot open the window ({})", error));
  return code;
}

int runReplayWindow(const Options& options) {
  std::string why;
  if (!platform::sdl::hasDisplay(&why)) return runReplay(options);
#ifdef __EMSCRIPTEN__
  return runSharedReplayPage(options);
#endif
  const std::optional<Replay> replay = readGivenReplay(options);
  if (!replay) return 2;

  std::string audioNote;
  const WatchedReplay::Configure configure = [&audioNote](platform::EngineConfig& config) {
    config.audioOutput = platform::sdl::makeDeviceAudioOutput(&audioNote);
  };
  // The first viewing is the check: its line is printed and its outcome is the exit code.
  // WATCH AGAIN plays it in a fresh engine, for the eye only.
  std::optional<ReplayOutcome> checked;
  const auto report = [&checked](const ReplayOutcome& outcome) {
    if (checked) return;
    checked = outcome;
    std::printf("%s\n", outcome.line.c_str());
    std::fflush(stdout);
  };
  auto watched = std::make_unique<WatchedReplay>(*replay, options, options.speed, "CLOSE", configure, report);
  watched->offerShare(shareReplay);
  platform::Engine* engine = &watched->engine();
  if (!audioNote.empty()) engine->log().warning(audioNote);

  platform::sdl::WindowSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.fontPath = options.fontPath;
  settings.safeInsets = options.safeInsets;
  settings.fullscreen = options.fullscreen;
  settings.title = "Stackfire replay";
  settings.watchOnly = true;  // a tap on a card would change the match being watched
  // The window's own lines go to the engine it shows, which WATCH AGAIN replaces.
  platform::Log windowLog;
  windowLog.addSink([&engine](const platform::LogLine& line) { engine->log().write(line.level, line.text); });
  windowLog.setCaptureEnabled(false);
  std::string error;
  auto window = platform::sdl::GameWindow::open(settings, &windowLog, &error);
  if (!window) {
    std::fprintf(stderr, "stackfire: cannot open the window (%s); checking the replay headless instead\n",
                 error.c_str());
    return runReplay(options);
  }
  int w = 0, h = 0;
  window->drawableSize(w, h);
  engine->setScreenSize({static_cast<float>(w), static_cast<float>(h)});

  platform::sdl::WindowHooks hooks;
  hooks.advance = [&watched](double realSeconds) { watched->advance(realSeconds); };
  hooks.onWatchTap = [&watched](platform::Vec2 at) { watched->tap(at); };
  hooks.onBackground = [&watched](bool away) { watched->engine().services().lifecycle.setInBackground(away); };
  // Between loop turns: a fresh engine to watch again, or the end of the window on CLOSE.
  const auto shown = [&]() -> platform::Engine& {
    if (watched->againAsked()) {
      const double speed = watched->speed();
      window->forget(watched->engine());
      watched.reset();
      watched = std::make_unique<WatchedReplay>(*replay, options, speed, "CLOSE", configure, report);
      watched->offerShare(shareReplay);
      watched->engine().setScreenSize(engine->screenSize());
    }
    engine = &watched->engine();
    if (watched->leaveAsked()) engine->requestQuit();
    return *engine;
  };
  window->run(shown, hooks);
  if (!checked) {
    // Closed before the end: watched, not checked.
    std::printf("replay stopped at %.2f s of game time, before its end\n", engine->clock().time());
    return 0;
  }
  return checked->status == ReplayOutcome::Status::Matches ? 0 : 1;
}

int runScreenshot(const Options& options) {
  Options o = options;
  // A screenshot must not touch the player's progress unless a store is named.
  if (o.storePath.empty()) o.memoryStore = true;
  platform::EngineConfig config = makeEngineConfig(o);
  config.screenSize = {static_cast<float>(o.width), static_cast<float>(o.height)};
  platform::Engine engine(std::move(config));
  // A screenshot shows the window's screens, whose results offer their replay.
  game::UIManager::ReplayOffered = true;
  // The hint button works as in the window, its answer worked out at the tap (a picture is
  // taken at a game time, not a wall-clock one).
  SearchSeat search(engine, o, SearchSeat::Mode{.ahead = false, .hints = true, .storedDifficulty = true});
  if (!prepareEngine(engine, o)) return 2;
  auto presses = o.presses;
  std::stable_sort(presses.begin(), presses.end(), [](const Press& a, const Press& b) { return a.at < b.at; });
  for (const Press& p : presses) {
    if (p.at > o.at) break;
    engine.runFor(p.at - engine.clock().time(), o.frameTime);
    pressNamed(engine, p.node);
  }
  engine.runFor(o.at - engine.clock().time(), o.frameTime);

  std::string error;
  auto target = platform::sdl::OffscreenRenderer::create(o.width, o.height, o.fontPath, &engine.log(), &error);
  if (!target) {
    std::fprintf(stderr, "stackfire: cannot render off screen: %s\n", error.c_str());
    return 1;
  }
  target->draw(engine);
  if (!target->savePng(o.screenshot, &error)) {
    std::fprintf(stderr, "stackfire: cannot write %s: %s\n", o.screenshot.c_str(), error.c_str());
    return 1;
  }
  std::printf("Saved %s (%d x %d) at %.2f s of game time.\n", o.screenshot.c_str(), o.width, o.height,
              engine.clock().time());
  return 0;
}

bool drawPng(platform::Engine& engine, int width, int height, const std::string& fontPath, const std::string& path,
             std::string* error) {
  auto target = platform::sdl::OffscreenRenderer::create(width, height, fontPath, &engine.log(), error);
  if (!target) return false;
  target->draw(engine);
  return target->savePng(path, error);
}

namespace {

// Window pixels of a canvas point, through the node's own canvas (its reference and insets).
platform::Vec2 onScreen(platform::Engine& engine, const platform::Canvas* canvas, platform::Vec2 point) {
  const platform::Vec2 reference = canvas ? canvas->referenceFor(engine.screenSize()) : platform::kReferenceSize;
  return platform::canvasToScreen(point, engine.screenSize(), reference,
                                  canvas ? canvas->safeInsets() : platform::ScreenInsets{});
}

void collectTappable(platform::Engine& engine, platform::Node& node, std::string_view prefix, nlohmann::json& out,
                     nlohmann::json& boxes) {
  if (!node.activeInHierarchy()) return;
  auto* rect = node.get<platform::UiRect>();
  if (node.name().starts_with(prefix) && rect) {
    const platform::Canvas* canvas = platform::rootCanvasOf(node);
    platform::Vec2 centre{0, 0};
    platform::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const auto& corner : rect->worldCorners()) {
      centre += platform::Vec2{corner.x, corner.y} * 0.25f;
      const platform::Vec2 p = onScreen(engine, canvas, {corner.x, corner.y});
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    if (auto* button = node.get<platform::UiButton>()) {
      const platform::Vec2 screen = onScreen(engine, canvas, centre);
      out.push_back({{"name", node.name()}, {"x", screen.x}, {"y", screen.y}, {"tappable", button->acceptsTaps()}});
    }
    // Every element's box, only when asked for some by name (the whole screen is hundreds).
    if (!prefix.empty()) boxes.push_back({{"name", node.name()}, {"min", {low.x, low.y}}, {"max", {high.x, high.y}}});
  }
  for (platform::Node* child : node.children()) collectTappable(engine, *child, prefix, out, boxes);
}

}  // namespace

// What the page's checks read: the buttons whose names start with `prefix`, where they are in
// drawable pixels and whether a tap would press them, the boxes (drawable pixels, y down) of
// every element so named when `prefix` is not empty, and a few store values. JSON text,
// valid until the next call.
extern "C" const char* stackfire_probe(const char* prefix) {
  // The engine on screen: the page's thread's newest, which is a watched replay's while one
  // plays beside the game (it is destroyed as it is left), else the game's.
  platform::Engine* shown = platform::Engine::current();
  nlohmann::json out = nlohmann::json::object();
  if (shown) {
    platform::Engine& engine = *shown;
    nlohmann::json buttons = nlohmann::json::array();
    nlohmann::json boxes = nlohmann::json::array();
    for (platform::Node* root : engine.world().roots())
      collectTappable(engine, *root, prefix ? prefix : "", buttons, boxes);
    out["buttons"] = std::move(buttons);
    out["boxes"] = std::move(boxes);
    out["insets"] = {engine.safeInsets().top, engine.safeInsets().right, engine.safeInsets().bottom,
                     engine.safeInsets().left};
    out["screen"] = {engine.screenSize().x, engine.screenSize().y};
    out["time"] = engine.clock().time();
  }
  // Kept in the shown engine's state until the next call (the page copies it at once).
  static const platform::StaticValue<std::string> text;
  text = out.dump();
  return text.get().c_str();
}

int runBrowser(const Options& given) {
  // The browser runs the frames after main returns: what they use lives as long as the page.
  const Options& options = *new Options(withPlayersSeed(given));
  std::string audioNote;
  platform::EngineConfig config = makeEngineConfig(options);
  config.audioOutput = platform::sdl::makeDeviceAudioOutput(&audioNote);
  auto* engine = new platform::Engine(std::move(config));
  if (!audioNote.empty()) engine->log().warning(audioNote);

  platform::sdl::WindowSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.fontPath = options.fontPath;
  settings.safeInsets = options.safeInsets;
  std::string error;
  platform::sdl::GameWindow* window = platform::sdl::GameWindow::open(settings, &engine->log(), &error).release();
  if (!window) {
    std::fprintf(stderr, "stackfire: cannot draw in this page (%s)\n", error.c_str());
    return 1;
  }
  int w = 0, h = 0;
  window->drawableSize(w, h);
  engine->setScreenSize({static_cast<float>(w), static_cast<float>(h)});
  // Every match is recorded into the replay library beside the store, as in the desktop
  // window, and the results offer it to watch in an engine beside the page's game.
  const platform::World::Scope scope(engine->world());
  auto* recording = new MatchRecording(*engine, options);
  // Whole frames of the fixed frame time, as headless, so that a recorded match replays.
  auto* screens = new ReplayBesideGame(
      *engine, *recording, options, FixedFramePacer::framesFor(settings.maxFrameSeconds, options.speed, options.frameTime),
      [](platform::EngineConfig& replayConfig) { replayConfig.audioOutput = platform::sdl::makeDeviceAudioOutput(nullptr); });
  screens->onSwitch = [window](platform::Engine&, bool watching) { window->setWatchOnly(watching); };
  screens->onEngineGone = [window](platform::Engine& going) { window->forget(going); };
  screens->share = shareReplay;
#ifdef __EMSCRIPTEN__
  // The page keeps its own controls (the fullscreen button) to the home screen, whose top left
  // corner the game leaves free.
  new platform::Connection(engine->sceneBuilding().subscribe([](int scene) {
    EM_ASM({ if (Module.onSceneShown) Module.onSceneShown($0); }, scene == scenes::kHomeScene ? 1 : 0);
  }));
#endif
  if (!prepareEngine(*engine, options)) return 2;

  auto* storage = new platform::BrowserStorage(storeFile(options));
  auto* hooks = new platform::sdl::WindowHooks();
  hooks->onBack = [screens] { screens->back(); };
  hooks->onWatchTap = [screens](platform::Vec2 at) { screens->watchTap(at); };
  hooks->onClose = [engine, storage] {
    engine->store().save();
    storage->persistNow();
  };
  hooks->onBackground = [engine, screens, storage](bool away) {
    screens->setInBackground(away);
    // A hidden page may never come back: what the player has is kept now.
    if (away) {
      engine->store().save();
      storage->persistNow();
    }
  };
  hooks->onTick = [engine, storage] {
    const platform::World::Scope gameScope(engine->world());
    deliverDueNotifications(*engine);
    storage->poll();
  };
  hooks->advance = [screens](double realSeconds) { screens->advance(realSeconds); };
  if (platform::FileNotifications* notifications = engine->services().fileNotifications) {
    notifications->setPresenter([window](const platform::Notification& n) { window->showReminder(n.title, n.text); });
  }
  // The engine on screen, settled between frames: the game's, or a replay's while one plays.
  auto* shown = new std::function<platform::Engine&()>([screens]() -> platform::Engine& { return screens->shown(); });
  platform::sdl::runInBrowser(*window, *shown, *hooks);
  return 0;
}

#else

int runBrowser(const Options& options) { return runWindow(options); }

int runReplayWindow(const Options& options) { return runReplay(options); }

int runWindow(const Options& options) {
  return playHeadlessInstead(options, "This build has no window");
}

int runScreenshot(const Options&) {
  std::fputs("stackfire: screenshots need the window back end, which this build lacks\n", stderr);
  return 2;
}

bool drawPng(platform::Engine&, int, int, const std::string&, const std::string&, std::string* error) {
  if (error) *error = "this build has no renderer";
  return false;
}

#endif

}  // namespace app
