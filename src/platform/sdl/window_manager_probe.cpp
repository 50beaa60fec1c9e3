/*
 * Asks the X server whether a window manager has announced itself on the root window, and answers
 * true wherever X11 is not in use or cannot be queried.
 */
#include "platform/sdl/window_manager_probe.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(STACKFIRE_HAS_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define STACKFIRE_PROBE_X11 1
#endif

namespace platform::sdl {

bool hasWindowManager(SDL_Window* window) {
#ifdef STACKFIRE_PROBE_X11
  SDL_SysWMinfo info;
  // SDL requires the caller's version here before it fills the struct.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // True means the atom is only looked up, not created; None shows that no client has ever named
  // it.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data);
  const bool found = status == Success && type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return found;
#else
  (void)window;
  return true;
#endif
}

}  // namespace platform::sdl
