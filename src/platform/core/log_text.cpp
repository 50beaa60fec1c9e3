/*
 * Makes text fit for one log line by escaping it byte by byte, and optionally cutting and quoting
 * it.
 */
#include "platform/core/log_text.h"

#include <fmt/format.h>

namespace platform {

namespace {

void appendEscaped(std::string& out, char c) {
  // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the range test;
  // unsigned, they pass through unchanged.
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x20 && u != 0x7f) {
    out.push_back(c);
    return;
  }
  switch (c) {
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    case '\0': out += "\\0"; break;
    default: out += fmt::format("\\x{:02x}", u);
  }
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

}  // namespace

std::string escapeControlCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) appendEscaped(out, c);
  return out;
}

std::string shortenForLog(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t characters = 0;
  std::size_t i = 0;
  // With limit 2, "abc" stops at c, giving "ab…", while "ab" runs to its end and gets no ellipsis.
  // An escape counts as one character, however long its spelling.
  for (; i < text.size(); ++i) {
    // A character starts at every byte that does not continue a UTF-8 sequence, so the cut
    // never splits one.
    if (!isContinuationByte(text[i]) && characters++ == limit) break;
    appendEscaped(out, text[i]);
  }
  if (i < text.size()) out += "…";
  return out;
}

std::string quoteForLog(std::string_view text, std::size_t limit) { return '"' + shortenForLog(text, limit) + '"'; }

}  // namespace platform
