/*
 * Copies text to the clipboard through SDL and passes share requests from C++ to functions that
 * the web page hangs on Module. The page functions exist in two sets chosen at compile time: under
 * Emscripten they call JavaScript, elsewhere they do nothing and inPage() returns false. The hooks
 * are looked up at each call, so page scripts may install them after the program has loaded.
 */
#include "platform/sdl/share_text.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform::sdl {

bool copyToClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

#ifdef __EMSCRIPTEN__

namespace {

// The page's scripts (web/replay_share.js) do the sharing; a page built without them shares
// nothing, and says so in the console.
EM_JS(void, pageShare, (const char* key, const char* code, int longest, const char* text, const char* name), {
  if (!Module.stackfireShare) {
    console.warn('This page cannot share');
    return;
  }
  Module.stackfireShare(UTF8ToString(key), UTF8ToString(code), longest, UTF8ToString(text), UTF8ToString(name));
});

EM_JS(void, pageProblem, (const char* line), {
  if (Module.stackfireSharedReplayProblem) Module.stackfireSharedReplayProblem(UTF8ToString(line));
  else console.error(UTF8ToString(line));
});

EM_JS(void, pagePlain, (), {
  if (Module.stackfireOpenPlainPage) Module.stackfireOpenPlainPage();
});

}  // namespace

bool inPage() { return true; }

void shareFromPage(std::string_view fragmentKey, const std::string& code, std::size_t longest,
                   const std::string& fileText, const std::string& fileName) {
  // A string_view need not end in a zero byte, yet UTF8ToString reads up to one, hence the copy.
  const std::string key(fragmentKey);
  pageShare(key.c_str(), code.c_str(), static_cast<int>(longest), fileText.c_str(), fileName.c_str());
}

void showPageProblem(const std::string& line) { pageProblem(line.c_str()); }

void openPlainPage() { pagePlain(); }

#else

bool inPage() { return false; }

void shareFromPage(std::string_view, const std::string&, std::size_t, const std::string&, const std::string&) {}

void showPageProblem(const std::string&) {}

void openPlainPage() {}

#endif

}  // namespace platform::sdl
