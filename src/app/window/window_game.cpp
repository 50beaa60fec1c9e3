#include "app/window/window_game.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"

namespace app {

void pressBack(platform::Engine& engine) {
  for (const char* name : {"ClosePauseBtn", "PauseBtn"}) {
    platform::Node* node = engine.world().find(name);
    if (!node || !node->activeInHierarchy()) continue;
    if (auto* button = node->get<platform::UiButton>(); button && button->acceptsTaps()) {
      button->press();
      return;
    }
  }
}

}  // namespace app

#ifdef STACKFIRE_HAS_SDL

#include "app/engine_setup.h"
#include "app/notification_hooks.h"
#include "app/replay/match_recording.h"
#include "app/replay/replay_session.h"
#include "app/window/fixed_frame_pacer.h"
#include "app/window/replay_pacer.h"
#include "match/first_match_hints.h"
#include "match/game_management.h"
#include "match/scene_ids.h"
#include "match/ui_manager.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/statics.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/mixer_audio_output.h"
#include "platform/sdl/sdl_video.h"
#include "platform/services/file_notifications.h"
#include "platform/services/key_value_store.h"
#include "platform/ui/ui_button.h"
#include "scenes/game_scenes.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

namespace {

// Lines of the window itself (a missing font, the renderer's notes) go to whichever engine
// runs in it, so they carry its game time and reach its sinks.
struct WindowLog {
  platform::Log log;
  platform::Engine* current = nullptr;
  // Lines the window logs while no engine runs (the renderer it chose, as it opens) wait
  // for the next engine.
  std::vector<platform::LogLine> waiting;
  WindowLog() {
    log.addSink([this](const platform::LogLine& line) {
      if (current)
        current->log().write(line.level, line.text);
      else
        waiting.push_back(line);
    });
    log.setCaptureEnabled(false);
  }
  void attach(platform::Engine* engine) {
    current = engine;
    if (!engine) return;
    for (const platform::LogLine& line : waiting) engine->log().write(line.level, line.text);
    waiting.clear();
  }
};

int mostFramesACall(const platform::sdl::WindowSettings& settings, const Options& options) {
  return FixedFramePacer::framesFor(settings.maxFrameSeconds, options.speed, options.frameTime);
}

// One game engine in the window, from its start to the window closing or a replay to watch.
class GameRun {
 public:
  // What one engine leaves to the next: the level the run plays and where the game
  // generator stood, so the run's matches go on through its sequence instead of starting
  // it again.
  struct Carried {
    int sessionLevel = 0;
    platform::Random::State random{};
  };

  // The run's first engine (nothing carried) opens on --scene and takes the run's --level
  // and the notification that opened the game; a later one opens on the home screen.
  GameRun(const Options& options, platform::sdl::GameWindow& window, WindowLog& windowLog,
          const platform::sdl::WindowSettings& settings, const std::optional<Carried>& carried)
      : window_(window), windowLog_(windowLog),
        pacer_(options.frameTime, options.speed, mostFramesACall(settings, options)) {
    std::string audioNote;
    platform::EngineConfig config = makeEngineConfig(options);
    config.audioOutput = platform::sdl::makeDeviceAudioOutput(&audioNote);
    engine_ = std::make_unique<platform::Engine>(std::move(config));
    windowLog_.attach(engine_.get());
    platform::Engine& engine = *engine_;
    if (!audioNote.empty()) engine.log().warning(audioNote);
    int w = 0, h = 0;
    window.drawableSize(w, h);
    engine.setScreenSize({static_cast<float>(w), static_cast<float>(h)});

    attachLogSinks(engine, options);
    scenes::registerGameScenes(engine);
    game::GameManagement::AutoPlayPlayer = options.autoplay;
    game::GameManagement::AutoPlayStrength =
        game::autoPlayerKindNamed(options.player).value_or(game::AutoPlayerKind::Random);
    // A player sees the first battle's hints; an autoplayed match has nobody to read them.
    game::FirstMatchHints::Allowed = !options.autoplay;
    game::UIManager::ReplayOffered = true;
    recording_.emplace(engine, options);
    watch_ = game::UIManager::WatchReplayPressed.subscribe([this] { askToWatch(); });
    std::optional<int> scene = scenes::kHomeScene;
    if (carried) {
      game::GameManagement::SessionLevel = carried->sessionLevel;
      engine.random().restore(carried->random);
    } else {
      applyLevelOption(options);
      applyOpenedFromNotification(engine, options);
      scene = engine.sceneIndex(options.scene);
      if (!scene) {
        std::fprintf(stderr, "stackfire: no scene named %s\n", options.scene.c_str());
        return;
      }
    }
    engine.loadSceneNow(*scene);
    ready_ = true;

    hooks_.onBack = [this] { pressBack(*engine_); };
    hooks_.onClose = [this] { engine_->store().save(); };
    hooks_.onBackground = [this](bool away) { engine_->services().lifecycle.setInBackground(away); };
    hooks_.onTick = [this] { deliverDueNotifications(*engine_); };
    // Whole frames of the fixed frame time, as headless: a match plays here exactly as its
    // replay will. The frames stop as soon as the game asks to end (a replay to watch).
    hooks_.advance = [this](double realSeconds) {
      for (int n = pacer_.take(realSeconds); n > 0 && !engine_->quitRequested(); --n)
        engine_->frame(pacer_.frameTime());
    };
    if (platform::FileNotifications* notifications = engine.services().fileNotifications) {
      platform::sdl::GameWindow* shown = &window_;
      notifications->setPresenter([shown](const platform::Notification& n) { shown->showReminder(n.title, n.text); });
    }
  }

  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  ~GameRun() {
    if (auto* notifications = engine_->services().fileNotifications) notifications->setPresenter({});
    watch_.disconnect();
    recording_.reset();
    windowLog_.current = nullptr;
    engine_.reset();
  }

  [[nodiscard]] bool ready() const { return ready_; }
  // Until the window closes or a replay is asked for.
  void run() { window_.run(*engine_, hooks_); }
  [[nodiscard]] std::optional<Replay> takeReplayToWatch() { return std::move(toWatch_); }
  [[nodiscard]] Carried carried() const { return {game::GameManagement::SessionLevel, engine_->random().state()}; }

 private:
  void askToWatch() {
    const std::optional<Replay>& last = recording_->lastReplay();
    if (!last) {
      engine_->log().warning("There is no recorded match to watch.");
      return;
    }
    toWatch_ = *last;
    // Everything the player has is written before this engine closes.
    engine_->store().save();
    engine_->requestQuit();
  }

  platform::sdl::GameWindow& window_;
  WindowLog& windowLog_;
  FixedFramePacer pacer_;
  std::unique_ptr<platform::Engine> engine_;
  std::optional<MatchRecording> recording_;
  platform::Connection watch_;
  platform::sdl::WindowHooks hooks_;
  std::optional<Replay> toWatch_;
  bool ready_ = false;
};

// Plays the replay in the window at --speed, checked as it goes; it stays on its result
// screen until a tap or Escape, and Escape or closing the window leaves it at any time.
void watchReplay(const Replay& replay, const Options& options, platform::sdl::GameWindow& window, WindowLog& windowLog) {
  std::string audioNote;
  ReplayPlayback playback(replay, options, [&audioNote](platform::EngineConfig& config) {
    config.audioOutput = platform::sdl::makeDeviceAudioOutput(&audioNote);
  });
  platform::Engine& engine = playback.engine();
  windowLog.attach(&engine);
  if (!audioNote.empty()) engine.log().warning(audioNote);
  engine.log().info(fmt::format("Watching the replay of level {}.", replay.level));

  ReplayPacer pacer(playback, options.speed, [&engine](const ReplayOutcome& outcome) {
    engine.log().info(fmt::format("The replay has ended: {}.", outcome.line));
  });
  platform::sdl::WindowHooks hooks;
  hooks.advance = [&pacer](double realSeconds) { pacer.advance(realSeconds); };
  hooks.onBack = [&engine] { engine.requestQuit(); };
  hooks.onWatchTap = [&engine, &pacer] {
    if (pacer.ended()) engine.requestQuit();
  };
  hooks.onBackground = [&engine](bool away) { engine.services().lifecycle.setInBackground(away); };
  window.setWatchOnly(true);  // a tap on a card would change the match being watched
  window.run(engine, hooks);
  window.setWatchOnly(false);
  if (!pacer.ended()) engine.log().info(fmt::format("Replay left at {:.2f} s of game time.", engine.clock().time()));
  windowLog.current = nullptr;
}

}  // namespace

int runGameWindow(const Options& options, std::string& error) {
  platform::sdl::WindowSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.fontPath = options.fontPath;
  settings.fullscreen = options.fullscreen;
  settings.maxFrames = options.frames;
  WindowLog windowLog;
  auto window = platform::sdl::GameWindow::open(settings, &windowLog.log, &error);
  if (!window) return -1;
  // The run's level (--level without --save-level) and the generator outlive the engines;
  // all other statics start afresh with each.
  std::optional<GameRun::Carried> carried;
  for (;;) {
    std::optional<Replay> toWatch;
    {
      GameRun run(options, *window, windowLog, settings, carried);
      if (!run.ready()) return 2;
      run.run();
      toWatch = run.takeReplayToWatch();
      carried = run.carried();
    }
    if (!toWatch) return 0;
    if (settings.maxFrames > 0 && window->presentedFrames() >= settings.maxFrames) return 0;
    watchReplay(*toWatch, options, *window, windowLog);
  }
}

}  // namespace app

#else

namespace app {
int runGameWindow(const Options&, std::string& error) {
  error = "this build has no window";
  return -1;
}
}  // namespace app

#endif
