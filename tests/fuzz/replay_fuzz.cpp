// Any bytes as a replay file: parsing must neither crash nor hang, a refusal must be one
// short printable line, and a replay it accepts must come back the same once written and
// read again (what --record writes, --replay reads).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/replay/replay_file.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const app::ReplayParse parsed = app::parseReplay(text);
  if (!parsed.replay) {
    require(!parsed.error.empty());
    require(parsed.error.size() < 1200);
    for (char c : parsed.error) require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    return 0;
  }
  require(parsed.error.empty());
  const std::string written = app::writeReplay(*parsed.replay);
  const app::ReplayParse again = app::parseReplay(written);
  require(again.replay.has_value());
  require(app::writeReplay(*again.replay) == written);
  return 0;
}
