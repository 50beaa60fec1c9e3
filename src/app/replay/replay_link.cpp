#include "app/replay/replay_link.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <fmt/format.h>

namespace app {

namespace {

constexpr std::string_view kBase64Url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string base64Url(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::uint32_t bits = 0;
  int held = 0;
  for (unsigned char c : bytes) {
    bits = (bits << 8) | c;
    held += 8;
    while (held >= 6) {
      held -= 6;
      out.push_back(kBase64Url[(bits >> held) & 0x3f]);
    }
  }
  if (held > 0) out.push_back(kBase64Url[(bits << (6 - held)) & 0x3f]);
  return out;
}

// Base64url, also with the plain alphabet's '+' and '/' and with '=' padding at the end (a
// link that went through a tool which "fixed" it). False on any other character.
bool fromBase64(std::string_view code, std::string& out) {
  std::array<int, 256> value{};
  value.fill(-1);
  for (std::size_t i = 0; i < kBase64Url.size(); ++i) value[static_cast<unsigned char>(kBase64Url[i])] = static_cast<int>(i);
  value['+'] = 62;
  value['/'] = 63;
  while (!code.empty() && code.back() == '=') code.remove_suffix(1);
  std::uint32_t bits = 0;
  int held = 0;
  for (char c : code) {
    const int v = value[static_cast<unsigned char>(c)];
    if (v < 0) return false;
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    held += 6;
    if (held >= 8) {
      held -= 8;
      out.push_back(static_cast<char>((bits >> held) & 0xff));
    }
  }
  return true;
}

std::string deflated(const std::string& text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                static_cast<uLong>(text.size()), Z_BEST_COMPRESSION) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

// Inflates a zlib stream of at most `largest` bytes; the error says why it could not.
bool inflated(const std::string& bytes, std::size_t largest, std::string& out, std::string& error) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) {
    error = "cannot start to unpack it";
    return false;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::array<char, 16384> chunk{};
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    out.append(chunk.data(), chunk.size() - stream.avail_out);
    if (out.size() > largest) {
      inflateEnd(&stream);
      error = fmt::format("it unpacks to more than {} bytes, more than any replay", largest);
      return false;
    }
    // All input used and nothing more came out: the stream stops short of its end.
    if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;
  }
  const bool whole = status == Z_STREAM_END;
  const bool trailing = whole && stream.avail_in != 0;
  inflateEnd(&stream);
  if (!whole || trailing) {
    error = trailing ? "it has bytes after its end" : "it is cut short or damaged";
    return false;
  }
  return true;
}

}  // namespace

std::string replayLinkCode(const Replay& replay) { return base64Url(deflated(writeReplay(replay))); }

std::string replayLink(std::string_view page, const Replay& replay) {
  page = page.substr(0, page.find('#'));
  return fmt::format("{}{}{}", page, kReplayFragmentKey, replayLinkCode(replay));
}

ReplayParse parseReplayLink(std::string_view link) {
  ReplayParse out;
  // A link or a fragment: the code follows the key; without a key, the text is the code.
  std::string_view code = link;
  const std::string_view key = kReplayFragmentKey.substr(1);  // "replay=", also after a '&'
  if (const auto hash = link.find('#'); hash != std::string_view::npos) {
    const std::string_view fragment = link.substr(hash + 1);
    const auto at = fragment.find(key);
    if (at == std::string_view::npos || (at != 0 && fragment[at - 1] != '&')) {
      out.error = "the link holds no replay (no #replay= in it)";
      return out;
    }
    code = fragment.substr(at + key.size());
    code = code.substr(0, code.find('&'));
  }
  if (code.empty()) {
    out.error = "the link's replay is empty";
    return out;
  }
  // Base64 of the largest deflated replay allowed is far below this; more is not a link.
  if (code.size() > kLargestLinkedReplay) {
    out.error = fmt::format("the link's replay is {} characters long, too long to be one", code.size());
    return out;
  }
  std::string bytes;
  if (!fromBase64(code, bytes)) {
    out.error = "the link's replay has characters a link never holds (cut or changed on the way?)";
    return out;
  }
  std::string text;
  std::string why;
  if (!inflated(bytes, kLargestLinkedReplay, text, why)) {
    out.error = fmt::format("the link's replay cannot be unpacked: {}", why);
    return out;
  }
  out = parseReplay(text);
  if (!out.replay) out.error = fmt::format("the link's replay is not a replay: {}", out.error);
  return out;
}

}  // namespace app
