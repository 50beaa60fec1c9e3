#include "app/window/window_game.h"

#ifdef STACKFIRE_HAS_SDL

#include "app/engine_setup.h"
#include "app/notification_hooks.h"
#include "app/replay/match_recording.h"
#include "app/search/search_seat.h"
#include "app/window/fixed_frame_pacer.h"
#include "app/window/replay_beside_game.h"
#include "app/window/replay_share.h"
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

// The game engine in the window, from its start to the window closing, and the replays
// watched beside it.
class GameRun {
 public:
  // Opens on --scene, with the run's --level and the notification that opened the game.
  GameRun(const Options& options, platform::sdl::GameWindow& window, WindowLog& windowLog,
          const platform::sdl::WindowSettings& settings)
      : window_(window), windowLog_(windowLog) {
    std::string audioNote;
    platform::EngineConfig config = makeEngineConfig(options);
    config.audioOutput = platform::sdl::makeDeviceAudioOutput(&audioNote);
    engine_ = std::make_unique<platform::Engine>(std::move(config));
    windowLog_.attach(engine_.get());
    platform::Engine& engine = *engine_;
    const platform::World::Scope scope(engine.world());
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
    // The Hard enemy and the hint button; their searches run beside the frame. Seated before
    // the recording, which reads at each battle's start whether the enemy searches.
    search_.emplace(engine, options, SearchSeat::Mode{.ahead = true, .hints = true, .storedDifficulty = true});
    recording_.emplace(engine, options);
    // Before the first scene: the result screens are built with their "Watch replay".
    screens_.emplace(engine, *recording_, options, mostFramesACall(settings, options),
                     [this](platform::EngineConfig& replayConfig) {
                       replayConfig.audioOutput = platform::sdl::makeDeviceAudioOutput(&replayAudioNote_);
                     });
    screens_->onEngineGone = [this](platform::Engine& going) { window_.forget(going); };
    screens_->share = shareReplay;
    screens_->onSwitch = [this](platform::Engine& shown, bool watching) {
      windowLog_.attach(&shown);
      if (watching && !replayAudioNote_.empty()) shown.log().warning(replayAudioNote_);
      replayAudioNote_.clear();
      window_.setWatchOnly(watching);  // a tap on a card would change the match being watched
    };
    applyLevelOption(options);
    applySeatOptions(options);
    applyOpenedFromNotification(engine, options);
    const std::optional<int> scene = engine.sceneIndex(options.scene);
    if (!scene) {
      std::fprintf(stderr, "stackfire: no scene named %s\n", options.scene.c_str());
      return;
    }
    engine.loadSceneNow(*scene);
    ready_ = true;

    hooks_.onBack = [this] { screens_->back(); };
    hooks_.onWatchTap = [this](platform::Vec2 at) { screens_->watchTap(at); };
    // Closing the window while a replay plays ends the game as it does anywhere else.
    hooks_.onClose = [this] { engine_->store().save(); };
    hooks_.onBackground = [this](bool away) { screens_->setInBackground(away); };
    hooks_.onTick = [this] {
      const platform::World::Scope gameScope(engine_->world());
      deliverDueNotifications(*engine_);
    };
    // Whole frames of the fixed frame time, as headless: a match plays here exactly as its
    // replay will; a watched replay at --speed.
    hooks_.advance = [this](double realSeconds) { screens_->advance(realSeconds); };
    if (platform::FileNotifications* notifications = engine.services().fileNotifications) {
      platform::sdl::GameWindow* shown = &window_;
      notifications->setPresenter([shown](const platform::Notification& n) { shown->showReminder(n.title, n.text); });
    }
  }

  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  ~GameRun() {
    if (auto* notifications = engine_->services().fileNotifications) notifications->setPresenter({});
    screens_.reset();  // a replay still watched goes first
    window_.setWatchOnly(false);
    // The window outlives the engine: its drawing in the background must not.
    window_.forget(*engine_);
    const platform::World::Scope scope(engine_->world());
    search_.reset();
    recording_.reset();
    windowLog_.current = nullptr;
  }

  [[nodiscard]] bool ready() const { return ready_; }
  // Until the window closes; the engine on screen is settled between loop turns.
  void run() {
    window_.run([this]() -> platform::Engine& { return screens_->shown(); }, hooks_);
  }

 private:
  platform::sdl::GameWindow& window_;
  WindowLog& windowLog_;
  std::unique_ptr<platform::Engine> engine_;
  std::optional<MatchRecording> recording_;
  std::optional<SearchSeat> search_;
  std::optional<ReplayBesideGame> screens_;
  std::string replayAudioNote_;
  platform::sdl::WindowHooks hooks_;
  bool ready_ = false;
};

}  // namespace

int runGameWindow(const Options& options, std::string& error) {
  platform::sdl::WindowSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.fontPath = options.fontPath;
  settings.safeInsets = options.safeInsets;
  settings.fullscreen = options.fullscreen;
  settings.maxFrames = options.frames;
  WindowLog windowLog;
  auto window = platform::sdl::GameWindow::open(settings, &windowLog.log, &error);
  if (!window) return -1;
  GameRun run(options, *window, windowLog, settings);
  if (!run.ready()) return 2;
  run.run();
  return 0;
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
