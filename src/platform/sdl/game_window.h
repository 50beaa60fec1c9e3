// The game's window: opens it (portrait, resizable, high-DPI aware), feeds the engine real
// frame time and the player's taps, and draws every frame.
//
// Implements: mouse and touch presses (queued in drawable pixels; a press is a tap, or a hold
// on a holdable button, see UiInput), mouse hover, Escape/Back
// as the caller's back action, F11 fullscreen (by the window manager, or, with none, a
// borderless window over the whole display), closing the window, minimising or hiding
// (the clock and the audio stop until the window returns), going to the background
// (minimised, hidden or without focus) and coming back as a hook, a reminder shown while
// away (title and a flash of the task bar entry), frame pacing to the engine's
// target frame rate where presenting does not wait for the display (frame_pacer.h), frame
// time clamped against stalls, a game that steps at its own fixed frame time (the advance
// hook), a window only to watch in, the renderer chosen by what the machine has (SDL's own
// software renderer into the window's framebuffer where there is no GPU).
// Lacks: text input, controllers, several windows.
#pragma once

#include "platform/core/math.h"
#include "platform/core/screen_insets.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {
class Engine;
class Log;
}

namespace platform::sdl {

class FrameRenderer;

struct WindowSettings {
  int width = 540;  // window size in screen points; the drawable may have more pixels
  int height = 960;
  std::string title = "Stackfire";
  std::string fontPath;          // empty: DejaVu Sans
  bool vsync = true;
  double maxFrameSeconds = 0.1;  // a longer stall counts as this much game time
  bool hidden = false;           // for tests under the dummy video driver
  bool watchOnly = false;        // the player's taps are not passed on (the game plays itself)
  bool fullscreen = false;       // open covering the display (as F11 does)
  long maxFrames = 0;            // run() closes after presenting this many frames; 0: no limit
  // The window's edges a notch or a home bar covers, in window points; in a browser page the
  // page's own measure replaces them.
  ScreenInsets safeInsets;
};

struct WindowHooks {
  std::function<void()> onBack;   // Escape / the phone's back key
  std::function<void()> onClose;  // the window is closing; save what must survive
  // true when the window is minimised, hidden or loses the focus, false when it is back in
  // front of the player; called on a change only.
  std::function<void(bool inBackground)> onBackground;
  // Every turn of the loop, also while paused (about ten times a second then): for what
  // keeps real time while the game is away, such as notifications falling due.
  std::function<void()> onTick;
  // Runs the game for this much real time (clamped against stalls) in place of one engine
  // frame of that length: for a game that steps at a fixed frame time of its own.
  std::function<void(double realSeconds)> advance;
  // A click or touch while the window is only watched, where it landed in drawable pixels
  // (the tap itself is not passed on to the engine).
  std::function<void(Vec2 screenPixels)> onWatchTap;
};

class GameWindow {
 public:
  // Null when no window could be opened; `error` says why. `log` (may be null) gets the
  // renderer's notes (a missing font) and must outlive the window.
  static std::unique_ptr<GameWindow> open(const WindowSettings& settings, Log* log, std::string* error = nullptr);
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow();

  // Runs frames until the window closes or the engine asks to quit. Returns 0.
  int run(Engine& engine, const WindowHooks& hooks);
  // The same for a caller that shows one engine for a while and then another (a replay
  // beside the paused game): `shown` is asked once at the start of every loop turn, so an
  // engine is switched (made, destroyed) only between turns, never inside one.
  using ShownEngine = std::function<Engine&()>;
  int run(const ShownEngine& shown, const WindowHooks& hooks);

  // One iteration: events, then (unless paused) an engine frame of `realSeconds` and a
  // draw. Returns false once the window should close. For tests and run().
  bool step(Engine& engine, const WindowHooks& hooks, double realSeconds);
  // Handles one event as run() would (tests push events through here or SDL's queue).
  // Returns false for a close request.
  bool handleEvent(Engine& engine, const WindowHooks& hooks, const SDL_Event& event);

  [[nodiscard]] bool paused() const { return paused_; }
  // Only watched: taps are not passed on to the engine (WindowSettings::watchOnly).
  void setWatchOnly(bool watchOnly) { settings_.watchOnly = watchOnly; }
  [[nodiscard]] bool inBackground() const { return background_; }
  // Shows a reminder where a desktop player sees it while away: the window title carries it
  // and the task bar entry flashes until the window is back. Back in front, the title returns.
  void showReminder(const std::string& title, const std::string& text);
  [[nodiscard]] bool fullscreen() const { return fullscreen_; }
  void toggleFullscreen();
  // Drawable size in pixels; the engine's screen size follows it.
  void drawableSize(int& w, int& h) const;
  // The covered edges in drawable pixels; the engine's safe insets follow them.
  [[nodiscard]] ScreenInsets safeInsetsInPixels() const;
  [[nodiscard]] FrameRenderer& renderer() { return *frameRenderer_; }
  // The engine is about to go: nothing of it is drawn any more, in the background or at all.
  void forget(Engine& engine);
  [[nodiscard]] SDL_Window* window() const { return window_; }
  // SDL's name of the renderer in use ("software", "opengl", ...).
  [[nodiscard]] const std::string& rendererName() const { return rendererName_; }
  [[nodiscard]] long presentedFrames() const { return presented_; }

 private:
  GameWindow() = default;
  void setPaused(Engine& engine, bool paused);
  void syncScreenSize(Engine& engine);
  void updateBackground(const WindowHooks& hooks);
  [[nodiscard]] Vec2 mousePixels(int x, int y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frameRenderer_;
  WindowSettings settings_;
  std::string rendererName_;
  Log* log_ = nullptr;
  long presented_ = 0;
  bool vsyncOn_ = false;
  bool paused_ = false;
  bool fullscreen_ = false;
  bool borderlessFullscreen_ = false;  // fullscreen done by hand: no window manager
  int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
  bool minimised_ = false;
  bool hiddenState_ = false;
  bool pausedAudio_ = false;
  bool focusLost_ = false;
  bool background_ = false;
  bool showingReminder_ = false;
};

}  // namespace platform::sdl
