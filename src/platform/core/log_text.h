// Outside text (a stored key, a level string, a path) shown in a log line: quoted, cut to a
// readable length and with its control characters spelt out, so that a hostile or broken
// file can neither flood the log nor cut, merge or recolour its lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The longest outside text that a log line shows, in characters (UTF-8 code points).
inline constexpr std::size_t kLogQuoteLimit = 200;

// `text` with every control character (below U+0020, and DEL) written as an escape: \n, \r,
// \t, \0 or \xNN. Backslashes stay as they are.
std::string escapeControlCharacters(std::string_view text);

// `text` escaped as above and cut after `limit` characters, with "…" in place of the rest.
std::string shortenForLog(std::string_view text, std::size_t limit = kLogQuoteLimit);

// The same between double quotes.
std::string quoteForLog(std::string_view text, std::size_t limit = kLogQuoteLimit);

}  // namespace platform
