// How many drawable pixels the page's canvas holds per CSS pixel. SDL sizes the canvas at the
// device pixel ratio, which fits its WebGL renderer; its software renderer draws a framebuffer
// one pixel per CSS pixel whatever the ratio, and at a ratio of 2 or 3 that picture filled the
// canvas's top-left corner while taps were mapped to the whole canvas. SDL asks the page for
// the ratio each time it sizes the canvas (browser_canvas.js answers from what is set here),
// so setting it here and letting SDL resize keeps the canvas, the drawable size and the
// taps' mapping in step on every renderer.
//
// Lacks: anything outside a browser build (the functions do nothing there).
#pragma once

namespace platform::sdl {

// Draws at `fraction` of the device's pixel ratio (1: every device pixel).
void drawCanvasAtDeviceFraction(double fraction);
// Draws one pixel per CSS pixel, the only density SDL's software framebuffer has.
void drawCanvasAtCssPixels();

}  // namespace platform::sdl
