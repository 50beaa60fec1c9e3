#include "platform/sdl/sdl_video.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace platform::sdl {

bool startVideo(std::string* why) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // Phones and the desktop both want a tap to be one press, not a touch plus a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (why) *why = SDL_GetError();
    return false;
  }
  return true;
}

bool hasDisplay(std::string* why) {
#if defined(__linux__) && !defined(__ANDROID__)
  // Without a display server SDL would probe each back end, and some of them print their
  // own complaints; the environment already tells.
  const auto unset = [](const char* name) {
    const char* v = std::getenv(name);
    return !v || !*v;
  };
  if (unset("SDL_VIDEODRIVER") && unset("DISPLAY") && unset("WAYLAND_DISPLAY")) {
    if (why) *why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
#endif
  // Name the display that was tried: SDL's own words rarely do.
  const auto tried = [](const std::string& reason) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string named;
    if (x11 && *x11) named = std::string("cannot open display ") + x11;
    if (wayland && *wayland) named += (named.empty() ? "" : ", ") + std::string("cannot open Wayland display ") + wayland;
    return named.empty() ? reason : named + ": " + reason;
  };
  std::string reason;
  if (!startVideo(&reason)) {
    if (why) *why = tried(reason);
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) {
    if (why) *why = tried(std::string("the video driver is ") + (driver ? driver : "none"));
    return false;
  }
  if (SDL_GetNumVideoDisplays() < 1) {
    if (why) *why = "no display is connected";
    return false;
  }
  return true;
}

}  // namespace platform::sdl
