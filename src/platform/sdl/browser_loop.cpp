#include "platform/sdl/browser_loop.h"

#include "platform/engine/engine.h"
#include "platform/sdl/browser_canvas.h"
#include "platform/sdl/drawing_scale.h"
#include "platform/sdl/game_window.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <SDL.h>

#include <cstdio>
#include <vector>

namespace platform::sdl {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserLoop {
  GameWindow* window;
  const std::function<Engine&()>* shown;
  const WindowHooks* hooks;
  double lastSeconds = 0;
  bool drawnOnce = false;
  // The drawing resolution follows the frame rate unless it is pinned (or the renderer has
  // only one).
  bool adaptive = false;
  DrawingScale drawingScale;
};

void adaptDrawingScale(BrowserLoop& loop, double intervalMs, double spentMs) {
  const double before = loop.drawingScale.scale();
  if (!loop.adaptive || !loop.drawingScale.frame(intervalMs, spentMs)) return;
  const double fraction = loop.drawingScale.scale();
  drawCanvasAtDeviceFraction(fraction);
  std::printf("Drawing at %.2f of the device's pixels (frames ran %s)\n", fraction,
              fraction < before ? "slow" : "fast");
  std::fflush(stdout);
}

void frameStep(void* arg) {
  auto& loop = *static_cast<BrowserLoop*>(arg);
  const double now = emscripten_get_now() / 1000.0;
  // The browser gives no frames to a hidden tab; that time is not game time.
  const double dt = loop.window->paused() ? 0.0 : now - loop.lastSeconds;
  loop.lastSeconds = now;
  const bool wasPaused = loop.window->paused();
  const bool running = loop.window->step((*loop.shown)(), *loop.hooks, dt);
  if (loop.hooks->onTick) loop.hooks->onTick();
  if (!running) {
    emscripten_cancel_main_loop();
    if (loop.hooks->onClose) loop.hooks->onClose();
    return;
  }
  if (wasPaused) {
    loop.drawingScale.restart();
    return;
  }
  const double spentMs = emscripten_get_now() - now * 1000.0;
  adaptDrawingScale(loop, dt * 1000.0, spentMs);
  // clang-format off
  EM_ASM({
    const frames = Module.frameMs || (Module.frameMs = []);
    if (frames.length < 1000000) frames.push($0);
  }, spentMs);
  if (!loop.drawnOnce) {
    loop.drawnOnce = true;
    EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
  }
  // clang-format on
}

// SDL queues the tab's hidden and shown events, and a hidden tab gets no frame to read the
// queue: handle them as they are sent, so the game goes to the background right away, and
// keep them out of the queue (0), so they are not handled twice.
int filterVisibility(void* arg, SDL_Event* event) {
  auto& loop = *static_cast<BrowserLoop*>(arg);
  if (event->type == SDL_WINDOWEVENT &&
      (event->window.event == SDL_WINDOWEVENT_HIDDEN || event->window.event == SDL_WINDOWEVENT_SHOWN)) {
    loop.window->handleEvent((*loop.shown)(), *loop.hooks, *event);
    if (event->window.event == SDL_WINDOWEVENT_SHOWN) {
      loop.lastSeconds = emscripten_get_now() / 1000.0;
      loop.drawingScale.restart();
    }
    return 0;
  }
  return 1;
}

}  // namespace

void runInBrowser(GameWindow& window, const std::function<Engine&()>& shown, const WindowHooks& hooks) {
  // Lives as long as the page.
  auto* loop = new BrowserLoop{&window, &shown, &hooks, 0.0, false, false, DrawingScale{}};
  loop->lastSeconds = emscripten_get_now() / 1000.0;
  // clang-format off
  // ?resolution=F in the page's address holds the drawing at F of the device's pixels.
  const double pinned = EM_ASM_DOUBLE({ return Module["pinnedDrawingFraction"] || 0; });
  const double device = EM_ASM_DOUBLE({ return (typeof devicePixelRatio === "number" && devicePixelRatio) || 1.0; });
  // clang-format on
  // SDL's software renderer has one density only (browser_canvas.h).
  const bool software = window.rendererName() == "software";
  if (pinned > 0 && !software) drawCanvasAtDeviceFraction(pinned);
  loop->adaptive = pinned <= 0 && !software;
  // Below half the device's pixels, one last step: one pixel per CSS pixel, a plain screen's
  // density (a phone at x3 has it at a third).
  std::vector<double> steps{1.0, 0.75, 0.5};
  if (device > 2.0) steps.push_back(1.0 / device);
  loop->drawingScale = DrawingScale(steps);
  SDL_SetEventFilter(filterVisibility, loop);
  // 0 frames per second: the browser's animation frames. No simulated infinite loop, so
  // main returns and its caller's objects must already be on the heap.
  emscripten_set_main_loop_arg(frameStep, loop, 0, 0);
}

#else

void runInBrowser(GameWindow& window, const std::function<Engine&()>& shown, const WindowHooks& hooks) {
  window.run(shown, hooks);
}

#endif

}  // namespace platform::sdl
