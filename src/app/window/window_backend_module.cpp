#include "app/window/window_backend.h"

#include "app/window/window_backend_check.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace app {

namespace {

// Beside the program itself, wherever it was started from: never the working folder or the
// library search path, so another file of that name cannot be picked up by accident.
std::filesystem::path modulePath(std::string* error) {
  std::error_code failed;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) {
    *error = "cannot find the program's own folder (" + failed.message() + ")";
    return {};
  }
  return program.parent_path() / STACKFIRE_WINDOW_MODULE;
}

const WindowBackend* load(std::string* error) {
  const std::filesystem::path path = modulePath(error);
  if (path.empty()) return nullptr;
  // Every symbol bound now: a module that does not fit this program fails here, with a
  // reason, instead of on its first call.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    *error = "no window back end (" + std::string(why ? why : path.string()) + ")";
    return nullptr;
  }
  using Entry = const WindowBackend* (*)();
  auto entry = reinterpret_cast<Entry>(::dlsym(handle, "stackfire_window_backend"));
  const WindowBackend* backend = entry ? entry() : nullptr;
  if (auto refusal = backendRefusal(backend, path.string())) {
    *error = *refusal;
    // What it may have started keeps running code of its own: it stays loaded.
    return nullptr;
  }
  // Never unloaded: the engine's audio output and the window's objects are its code.
  return backend;
}

}  // namespace

const WindowBackend* windowBackend(std::string* whyNot) {
  // Loaded once for the process: the module is the program's, shared by every engine.
  struct Loaded {
    std::string failure;
    const WindowBackend* backend = nullptr;
  };
  static const Loaded loaded = [] {
    Loaded l;
    l.backend = load(&l.failure);
    return l;
  }();
  if (!loaded.backend && whyNot) *whyNot = loaded.failure;
  return loaded.backend;
}

}  // namespace app
