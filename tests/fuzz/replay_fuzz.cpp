// Any bytes as a replay file: parsing must neither crash nor hang, a refusal must be one
// short printable line, and a replay it accepts must come back the same once written and
// read again (what --record writes, --replay reads).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "app/replay/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const app::ReplayParse parsed = app::parseReplay(text);
  if (!parsed.replay) {
    fuzzing::require(!parsed.error.empty());
    fuzzing::requireOneShortLine(parsed.error, 1200);
    return 0;
  }
  fuzzing::require(parsed.error.empty());
  const std::string written = app::writeReplay(*parsed.replay);
  const app::ReplayParse again = app::parseReplay(written);
  fuzzing::require(again.replay.has_value());
  fuzzing::require(app::writeReplay(*again.replay) == written);
  return 0;
}
