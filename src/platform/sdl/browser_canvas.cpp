#include "platform/sdl/browser_canvas.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform::sdl {

#ifdef __EMSCRIPTEN__

namespace {

// SDL sizes the canvas again on the window's resize event, and notices a changed ratio then
// (it sends the game a size change, which lays the screen out for the new drawable size).
void resizeCanvas(double fraction, bool cssPixels) {
  // clang-format off
  EM_ASM({
    var drawing = {};
    drawing["fraction"] = $0;
    drawing["cssPixels"] = !!$1;
    Module["canvasDrawing"] = drawing;
    // Under node (the test suite) there is no page to resize.
    if (typeof window !== "undefined") window.dispatchEvent(new Event("resize"));
  }, fraction, cssPixels ? 1 : 0);
  // clang-format on
}

}  // namespace

void drawCanvasAtDeviceFraction(double fraction) { resizeCanvas(fraction, false); }

void drawCanvasAtCssPixels() { resizeCanvas(1.0, true); }

#else

void drawCanvasAtDeviceFraction(double) {}
void drawCanvasAtCssPixels() {}

#endif

}  // namespace platform::sdl
