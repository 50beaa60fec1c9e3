/*
 * Opens the SDL window with its renderer and turns SDL's events and real time into engine input,
 * frames and presented pictures. run() loops over step(), which drains the event queue through
 * handleEvent(), then, unless paused, passes on the screen size, advances the game by a clamped
 * time, draws and presents. Window events only set the minimised, hidden and focus flags;
 * setPaused() and updateBackground() derive the paused and background states from them and act on
 * a change alone. Positions reach the engine in drawable pixels, so SDL's window points are scaled
 * on the way.
 */
#include "platform/sdl/game_window.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/sdl/browser_canvas.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/page_safe_insets.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/window_manager_probe.h"
#include "platform/ui/ui_input.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace platform::sdl {

namespace {

// Without a GPU, SDL's accelerated renderer runs on a software GL stack: tens of megabytes
// of driver and no faster than SDL's own software renderer drawing into the window's
// framebuffer. On Linux a GPU shows as a DRM device; elsewhere one is taken to be there.
bool machineHasGpu() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  // With the error code, a missing /dev/dri gives an empty range instead of an exception, and the
  // answer is then false.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return false;
#else
  return true;
#endif
}

// Tries the accelerated renderer when a driver is named or a GPU shows, and otherwise goes
// straight to the software one. Null only when the last attempt fails too, with the reason left in
// SDL_GetError().
SDL_Renderer* createRenderer(SDL_Window* window, bool vsync, Log* log) {
  const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  // Whoever names a render driver (SDL_RENDER_DRIVER) gets it, as SDL would give it.
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A hint that is set but empty counts as no driver named.
  if ((named && *named) || machineHasGpu()) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag)) return r;
  } else {
    // The window's own framebuffer, not a GL texture standing in for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (log) log->info("No GPU found: drawing with SDL's software renderer.");
  }
  // Reached without a GPU, and also when the accelerated renderer could not be created.
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
}

// Only differences between two readings mean anything. The steady clock does not jump when the
// system's time is changed.
double secondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Builds in order of dependence: video, window, SDL renderer, frame renderer. An early return
// destroys the half-built object, whose destructor therefore checks each handle.
std::unique_ptr<GameWindow> GameWindow::open(const WindowSettings& settings, Log* log, std::string* error) {
  if (!startVideo(error)) return nullptr;
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<GameWindow> w(new GameWindow());
  w->settings_ = settings;
  w->log_ = log;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, flags);
  if (!w->window_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 180, 320);
  w->sdlRenderer_ = createRenderer(w->window_, settings.vsync, log);
  if (!w->sdlRenderer_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  // Vsync was only asked for; the flags tell whether it was granted, and run() paces frames by
  // that answer. If the query fails, vsync counts as off and the name stays empty.
  if (SDL_GetRendererInfo(w->sdlRenderer_, &info) == 0) {
    w->vsyncOn_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->rendererName_ = info.name ? info.name : "";
  }
  // In a page SDL's software framebuffer has one pixel per CSS pixel: the canvas must too.
  if (w->rendererName_ == "software") drawCanvasAtCssPixels();
  // SDL starts with blending off for fills, which would write see-through colours as opaque.
  // GeometryBatch counts on this mode and sets it again after a fill of its own.
  SDL_SetRenderDrawBlendMode(w->sdlRenderer_, SDL_BLENDMODE_BLEND);
  w->frameRenderer_ = std::make_unique<FrameRenderer>(w->sdlRenderer_, settings.fontPath, log);
  if (settings.fullscreen) w->toggleFullscreen();
  return w;
}

GameWindow::~GameWindow() {
  // Reset by hand because members are destroyed only after this body, when the SDL renderer would
  // already be gone.
  frameRenderer_.reset();  // its textures belong to the renderer
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
}

// Scales by drawable size over window size on each axis. A window 540 points wide with 1080 pixels
// gives a factor of 2, so x = 100 becomes 200.
Vec2 GameWindow::mousePixels(int x, int y) const {
  // Mouse positions are in window points; the engine's screen is in drawable pixels.
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  drawableSize(dw, dh);
  const float sx = ww > 0 ? static_cast<float>(dw) / ww : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(dh) / wh : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// Falls back to the window's size in points when the renderer cannot tell its output size.
void GameWindow::drawableSize(int& w, int& h) const {
  if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
}

ScreenInsets GameWindow::safeInsetsInPixels() const {
  const ScreenInsets points = pageSafeInsets().value_or(settings_.safeInsets);
  if (points.none()) return {};
  // The point (1, 1) converted to pixels is the scale itself: at a factor of 2, an inset of 40
  // points becomes 80 pixels.
  const Vec2 perPoint = mousePixels(1, 1);
  return {points.top * perPoint.y, points.right * perPoint.x, points.bottom * perPoint.y, points.left * perPoint.x};
}

void GameWindow::syncScreenSize(Engine& engine) {
  int w = 0, h = 0;
  drawableSize(w, h);
  // An empty size is not passed on, so the engine keeps the last usable one.
  if (w > 0 && h > 0) engine.setScreenSize({static_cast<float>(w), static_cast<float>(h)});
  engine.setSafeInsets(safeInsetsInPixels());
}

void GameWindow::toggleFullscreen() {
  fullscreen_ = !fullscreen_;
  if (fullscreen_) {
    // Remembered so that leaving undoes the same kind of fullscreen that was entered.
    borderlessFullscreen_ = !hasWindowManager(window_);
    if (!borderlessFullscreen_) {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    // Nobody would carry out a fullscreen request, yet SDL would report the display's size
    // and the canvas would be drawn for it into the small window, zoomed and cut. Cover the
    // display with the window itself instead.
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    // Place and size are read before the window is changed, since leaving restores them.
    SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    SDL_Rect bounds{0, 0, 0, 0};
    // A negative display index means SDL could not tell, and the first display is taken. Without
    // bounds both flags go back and the window stays as it was.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) {
      fullscreen_ = borderlessFullscreen_ = false;
      return;
    }
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    SDL_RaiseWindow(window_);
    return;
  }
  if (!borderlessFullscreen_) {
    SDL_SetWindowFullscreen(window_, 0);
    return;
  }
  borderlessFullscreen_ = false;
  SDL_SetWindowBordered(window_, SDL_TRUE);
  SDL_SetWindowSize(window_, windowedW_, windowedH_);
  SDL_SetWindowPosition(window_, windowedX_, windowedY_);
}

void GameWindow::setPaused(Engine& engine, bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  // Hold the audio with the clock; leave it alone if something else had paused it already.
  AudioOutput& audio = engine.audio();
  if (paused && !audio.paused()) {
    audio.pauseAll();
    // Marks the audio as stopped by this window; only then does the return resume it.
    pausedAudio_ = true;
  } else if (!paused && pausedAudio_) {
    audio.resumeAll();
    pausedAudio_ = false;
  }
}

void GameWindow::updateBackground(const WindowHooks& hooks) {
  // Losing the focus counts as away but does not pause: a visible window without focus keeps
  // running.
  const bool away = minimised_ || hiddenState_ || focusLost_;
  if (away == background_) return;
  background_ = away;
  if (!away && showingReminder_) {
    SDL_SetWindowTitle(window_, settings_.title.c_str());
    SDL_FlashWindow(window_, SDL_FLASH_CANCEL);
    showingReminder_ = false;
  }
  if (hooks.onBackground) hooks.onBackground(away);
}

void GameWindow::forget(Engine& engine) { frameRenderer_->forget(engine); }

void GameWindow::showReminder(const std::string& title, const std::string& text) {
  // Built from the settings' title, not the current one, so reminders do not pile up: "Game",
  // "Ready" and "Come back" show as "Game - Ready: Come back".
  const std::string shown = settings_.title + " - " + title + (text.empty() ? "" : ": " + text);
  SDL_SetWindowTitle(window_, shown.c_str());
  SDL_FlashWindow(window_, SDL_FLASH_UNTIL_FOCUSED);
  showingReminder_ = true;
}

bool GameWindow::handleEvent(Engine& engine, const WindowHooks& hooks, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return false;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_HIDDEN:
          hiddenState_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
          hiddenState_ = false;
          // Being shown ends both states, while an expose ends only the hidden one.
          if (e.window.event == SDL_WINDOWEVENT_SHOWN) minimised_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focusLost_ = true;
          break;
        case SDL_WINDOWEVENT_LEAVE:
          engine.input().queuePointerLeft();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focusLost_ = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          syncScreenSize(engine);
          break;
        default:
          break;
      }
      // Runs after every window event, even those that changed no flag; both calls return early
      // when nothing changed.
      setPaused(engine, minimised_ || hiddenState_);
      updateBackground(hooks);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      hiddenState_ = true;
      setPaused(engine, true);
      updateBackground(hooks);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      hiddenState_ = false;
      minimised_ = false;
      setPaused(engine, false);
      updateBackground(hooks);
      break;
    case SDL_KEYDOWN:
      // A held key repeats its press, which would flip fullscreen back and forth or go back
      // several times.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        if (hooks.onBack) hooks.onBack();
      } else if (e.key.keysym.sym == SDLK_F11) {
        toggleFullscreen();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event under this id. The finger events below handle
      // touches, so taking both would press twice.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        const Vec2 at = mousePixels(e.button.x, e.button.y);
        if (!settings_.watchOnly) engine.input().queuePress(at);
        else if (hooks.onWatchTap) hooks.onWatchTap(at);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !settings_.watchOnly)
        engine.input().queueRelease();
      break;
    case SDL_MOUSEMOTION:
      // Only a mouse hovers; a finger's press is its only position.
      if (e.motion.which != SDL_TOUCH_MOUSEID && e.motion.state == 0 && !settings_.watchOnly)
        engine.input().queueHover(mousePixels(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN: {
      int dw = 1, dh = 1;
      drawableSize(dw, dh);
      // Finger positions run from 0 to 1 across the window, so they are scaled by the drawable
      // size directly: 0.5 of 1080 pixels is 540.
      const Vec2 at{e.tfinger.x * dw, e.tfinger.y * dh};
      if (!settings_.watchOnly) engine.input().queuePress(at);
      else if (hooks.onWatchTap) hooks.onWatchTap(at);
      break;
    }
    case SDL_FINGERUP:
      if (!settings_.watchOnly) engine.input().queueRelease();
      break;
    default:
      break;
  }
  return true;
}

bool GameWindow::step(Engine& engine, const WindowHooks& hooks, double realSeconds) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (!handleEvent(engine, hooks, e)) return false;
  }
  // No frame is presented while paused, so presented_ stands still, but events above were still
  // handled and can end the pause.
  if (paused_) return true;
  syncScreenSize(engine);
  // With the default limit of 0.1, a stall of 2 seconds advances the game by 0.1 second.
  const double seconds = std::clamp(realSeconds, 0.0, settings_.maxFrameSeconds);
  if (hooks.advance)
    hooks.advance(seconds);
  else
    engine.frame(seconds);
  frameRenderer_->draw(engine);
  SDL_RenderPresent(sdlRenderer_);
  // The moment start-up ends, for whoever measures it.
  if (++presented_ == 1 && log_) log_->info("First frame presented.");
  return !engine.quitRequested();
}

int GameWindow::run(Engine& engine, const WindowHooks& hooks) {
  // The engine is held by reference and must outlive the loop.
  return run([&engine]() -> Engine& { return engine; }, hooks);
}

int GameWindow::run(const ShownEngine& shown, const WindowHooks& hooks) {
  syncScreenSize(shown());
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // A rate of 0 tells the pacer that the display's refresh is unknown.
  const double hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
  // SDL's software renderer takes the vsync flag and still returns from presenting at once.
  FramePacer pacer(vsyncOn_, rendererName_ == "software", hz);
  double last = secondsNow();
  bool running = true;
  while (running) {
    Engine& engine = shown();
    const double now = secondsNow();
    const double dt = now - last;
    last = now;
    // Taken before step(), whose events may end the pause: the turn that wakes the game then
    // advances it by 0.
    const bool wasPaused = paused_;
    running = step(engine, hooks, wasPaused ? 0.0 : dt);
    if (hooks.onTick) hooks.onTick();
    // Counts presented frames, not loop turns, so paused turns do not use up the limit.
    if (settings_.maxFrames > 0 && presented_ >= settings_.maxFrames) break;
    // Without an event to fill in, SDL leaves the waiting one in its queue for the next step().
    // The wait ends after 100 ms at the latest, which keeps onTick running.
    if (paused_) {
      // Nothing to draw while away; wait for the window to come back without spinning.
      SDL_WaitEventTimeout(nullptr, 100);
      last = secondsNow();  // the time away is not game time
      pacer.restart();
      continue;
    }
    const double wait = pacer.frameEnded(secondsNow(), engine.targetFrameRate());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  // Reached by a close request, the engine's quit and the frame limit alike.
  if (hooks.onClose) hooks.onClose();
  return 0;
}

}  // namespace platform::sdl
