#include "platform/sdl/quiet_alsa.h"

#include <SDL.h>

#include <cstring>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#define STACKFIRE_ALSA_LOOKUP 1
#endif

namespace platform::sdl {

namespace {

bool sdlHasAlsaDriver() {
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const char* name = SDL_GetAudioDriver(i);
    if (name && std::strcmp(name, "alsa") == 0) return true;
  }
  return false;
}

#ifdef STACKFIRE_ALSA_LOOKUP
// The shape of ALSA's snd_lib_error_handler_t.
extern "C" void silentAlsaHandler(const char*, int, const char*, int, const char*, ...) {}
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);
#endif

}  // namespace

bool quietAlsaErrors() {
  static const bool installed = [] {
    if (!sdlHasAlsaDriver()) return false;
#ifdef STACKFIRE_ALSA_LOOKUP
    // The library stays loaded for the process's life: SDL opens the same instance later,
    // and the handler lives in it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return false;
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    return set && set(&silentAlsaHandler) == 0;
#else
    return false;
#endif
  }();
  return installed;
}

}  // namespace platform::sdl
