/*
 * Plays one replay as the whole page: it parses the replay from a link or a file, opens a window,
 * then gives the browser loop hooks that forward time, taps and visibility to the current
 * WatchedReplay. The hooks, the window's log and the shown callback reach that viewing through one
 * heap-held pointer, so replacing what it holds moves them all to the new engine. Watching again
 * and leaving are only flags on the viewing until the shown callback acts on them.
 */
#include "app/window/shared_replay_page.h"

#ifdef __EMSCRIPTEN__

#include "app/replay/replay_link.h"
#include "app/replay/replay_session.h"
#include "app/window/replay_share.h"
#include "app/window/watched_replay.h"
#include "platform/core/log.h"
#include "platform/core/log_text.h"
#include "platform/engine/engine.h"
#include "platform/sdl/browser_loop.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/mixer_audio_output.h"
#include "platform/sdl/share_text.h"
#include "platform/services/app_lifecycle.h"
#include "platform/services/whole_file.h"

#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace app {

// Like the game's page, what the frames use lives as long as the page.
int runSharedReplayPage(const Options& given) {
  ReplayParse parsed;
  // A link wins when both a link and a path are given.
  if (!given.replayLink.empty()) {
    parsed = parseReplayLink(given.replayLink);
  } else {
    const platform::WholeFile file = platform::readWholeFile(given.replayPath);
    if (file.text) parsed = parseReplay(*file.text);
    else parsed.error = "the file cannot be read: " + file.error;
  }
  if (!parsed.replay) {
    // Whatever the link or file holds, the player reads one clean line and can go on to play.
    const std::string line = platform::shortenForLog(parsed.error, 300);
    std::fprintf(stderr, "stackfire: shared replay: %s\n", line.c_str());
    platform::sdl::showPageProblem("This replay cannot be played: " + line + ".");
    return 2;
  }
  // Copied because the hooks still use the options and the replay after this function has
  // returned.
  Options& options = *new Options(given);
  options.memoryStore = true;
  const Replay& replay = *new Replay(*parsed.replay);
  const WatchedReplay::Configure configure = [](platform::EngineConfig& config) {
    config.audioOutput = platform::sdl::makeDeviceAudioOutput(nullptr);
  };
  // The first viewing's line goes to the page's console, as the headless check prints it.
  auto* checked = new bool(false);
  const WatchedReplay::OnEnd report = [checked](const ReplayOutcome& outcome) {
    // Viewings made for WATCH AGAIN get this same callback, and the shared flag keeps their ends
    // from printing another line.
    if (*checked) return;
    *checked = true;
    std::printf("%s\n", outcome.line.c_str());
    std::fflush(stdout);
  };
  const auto make = [&options, &replay, configure, report](double speed) {
    auto watched = std::make_unique<WatchedReplay>(replay, options, speed, "PLAY", configure, report);
    watched->offerShare(shareReplay);
    watched->engine().log().info(fmt::format("Watching a shared replay of level {}.", replay.level));
    return watched;
  };
  auto* watched = new std::unique_ptr<WatchedReplay>(make(options.speed));

  platform::sdl::WindowSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.fontPath = options.fontPath;
  settings.watchOnly = true;  // a tap on a card would change the match being watched
  auto* windowLog = new platform::Log();
  // The viewing is looked up at each line, so it must exist before the window opens and starts to
  // log.
  windowLog->addSink([watched](const platform::LogLine& line) { (*watched)->engine().log().write(line.level, line.text); });
  windowLog->setCaptureEnabled(false);
  std::string error;
  platform::sdl::GameWindow* window = platform::sdl::GameWindow::open(settings, windowLog, &error).release();
  if (!window) {
    std::fprintf(stderr, "stackfire: cannot draw in this page (%s)\n", error.c_str());
    return 1;
  }
  int w = 0, h = 0;
  window->drawableSize(w, h);
  (*watched)->engine().setScreenSize({static_cast<float>(w), static_cast<float>(h)});

  auto* hooks = new platform::sdl::WindowHooks();
  hooks->advance = [watched](double realSeconds) { (*watched)->advance(realSeconds); };
  hooks->onWatchTap = [watched](platform::Vec2 at) { (*watched)->tap(at); };
  hooks->onBack = [] { platform::sdl::openPlainPage(); };
  hooks->onBackground = [watched](bool away) { (*watched)->engine().services().lifecycle.setInBackground(away); };
  auto* leaving = new bool(false);
  // Between frames: a fresh engine to watch again, or the game's page on PLAY.
  auto* shown = new std::function<platform::Engine&()>([=]() -> platform::Engine& {
    if ((*watched)->againAsked()) {
      // Speed and screen size are read before the reset destroys the viewing that holds them.
      const double speed = (*watched)->speed();
      const platform::Vec2 screen = (*watched)->engine().screenSize();
      window->forget((*watched)->engine());
      // Reset first, so the old engine is gone before the new one is made; assignment alone would
      // build the new one beside it. The pointer is empty until then, so no hook or window log
      // line may run in between.
      watched->reset();
      *watched = make(speed);
      (*watched)->engine().setScreenSize(screen);
    }
    // The request stays set once made, so without this flag each further frame before the page
    // goes would open the plain page again.
    if ((*watched)->leaveAsked() && !*leaving) {
      *leaving = true;
      platform::sdl::openPlainPage();
    }
    return (*watched)->engine();
  });
  platform::sdl::runInBrowser(*window, *shown, *hooks);
  return 0;
}


}  // namespace app

#endif
