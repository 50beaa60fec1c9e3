// SDL reads the pixel ratio from here whenever it sizes the page's canvas; the game's window
// (platform/sdl/browser_canvas.cpp) sets what it answers: a fraction of the device's ratio, or
// one pixel per CSS pixel for SDL's software renderer, whose framebuffer has no other density.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var device = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    var drawing = Module['canvasDrawing'];
    if (!drawing) return device;
    return drawing['cssPixels'] ? 1.0 : device * drawing['fraction'];
  },
});
