#include "platform/sdl/sdl_video.h"

#include <SDL.h>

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
  std::string reason;
  if (!startVideo(&reason)) {
    if (why) *why = reason;
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) {
    if (why) *why = std::string("the video driver is ") + (driver ? driver : "none");
    return false;
  }
  if (SDL_GetNumVideoDisplays() < 1) {
    if (why) *why = "no display is connected";
    return false;
  }
  return true;
}

}  // namespace platform::sdl
