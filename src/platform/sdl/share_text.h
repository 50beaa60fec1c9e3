// Handing a text on for the player to send: the clipboard in a desktop window; in the browser
// page the system's share sheet (navigator.share), else the clipboard, with the link shown on
// the page so that it can always be copied by hand, or a file download when the link would
// be too long for an address.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::sdl {

// True when the text is on the clipboard (the window is open: SDL's video is running).
bool copyToClipboard(const std::string& text);

// True in a browser page, where shareFromPage works.
[[nodiscard]] bool inPage();

// The page's address (without its query or fragment) + `fragmentKey` + `code` is the link; one
// longer than `longest` goes as a download of `fileText` named `fileName` instead. The page
// shows what it did. Does nothing outside a page.
void shareFromPage(std::string_view fragmentKey, const std::string& code, std::size_t longest,
                   const std::string& fileText, const std::string& fileName);

// Tells the player on the page why it cannot go on (in place of the game), with a way on to
// the page itself. Does nothing outside a page.
void showPageProblem(const std::string& line);

// Leaves a page that was opened on a shared link for the page itself, without the link's
// fragment (a fresh load: the game with the player's own store).
void openPlainPage();

}  // namespace platform::sdl
