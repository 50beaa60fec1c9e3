// A replay carried in a link to the browser page: the replay file deflated (zlib) and written
// in base64url after "#replay=" in the address's fragment, which browsers never send to the
// server. A link longer than kLongestReplayLink is not offered: the replay goes as a file.
#pragma once

#include "app/replay/replay_file.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// Past this many characters some browsers, chat programs and mail clients cut an address.
inline constexpr std::size_t kLongestReplayLink = 8000;
// What precedes the replay in a link's fragment.
inline constexpr std::string_view kReplayFragmentKey = "#replay=";
// The page that `bash scripts/web.sh --serve` serves, for links made outside a page.
inline constexpr std::string_view kServedPageAddress = "http://127.0.0.1:8080/stackfire.html";
// The most a link's replay may inflate to: a hostile link cannot make the page allocate more.
inline constexpr std::size_t kLargestLinkedReplay = 4u << 20;

// The replay deflated and in base64url, without padding: what follows kReplayFragmentKey.
[[nodiscard]] std::string replayLinkCode(const Replay& replay);

// `page` + "#replay=" + the code (`page` loses any fragment it had).
[[nodiscard]] std::string replayLink(std::string_view page, const Replay& replay);

// A whole link, its fragment ("#replay=..."), or the code alone: either the replay, or one
// line that says what is wrong with it.
[[nodiscard]] ReplayParse parseReplayLink(std::string_view link);

}  // namespace app
