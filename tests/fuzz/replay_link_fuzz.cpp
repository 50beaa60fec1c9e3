// Any text as a shared link's replay, the way an address bar hands it to the page: unpacking
// must neither crash, hang nor allocate past its limit; a refusal is one short printable line;
// a replay it accepts makes a link that gives the same replay back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const app::ReplayParse parsed = app::parseReplayLink(text);
  if (!parsed.replay) {
    fuzzing::require(!parsed.error.empty());
    fuzzing::requireOneShortLine(parsed.error, 1400);
    return 0;
  }
  const std::string written = app::writeReplay(*parsed.replay);
  const app::ReplayParse again = app::parseReplayLink(app::replayLink("https://example.test/p.html", *parsed.replay));
  fuzzing::require(again.replay.has_value());
  fuzzing::require(app::writeReplay(*again.replay) == written);
  return 0;
}
