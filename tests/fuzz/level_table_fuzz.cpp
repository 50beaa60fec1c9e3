// Any bytes as the level table: parsing must neither crash nor hang, every problem line must
// stay one short line, and every level's playable form must keep within its bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_support.h"
#include "match/level_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = game::parseLevelTable(text);
  for (const auto& problem : result.problems) fuzzing::requireOneShortLine(problem, 1200);
  if (!result.data) return 0;
  for (const auto& level : result.data->levels) {
    for (const auto* floors : {&level.PlayerTowerFloor, &level.EnemyTowerFloor}) {
      const auto clean = game::cleanFloorString(*floors);
      fuzzing::require(clean.size() <= game::kMaxFloorsPerTower);
      fuzzing::require(game::floorStringProblems(clean).empty());
    }
    for (const auto* cards : {&level.CardNumber1, &level.CardNumber2, &level.CardNumber3, &level.CardNumber4,
                              &level.CardNumber5}) {
      const auto clean = game::cleanCardString(*cards);
      fuzzing::require(game::cardStringProblems(clean).empty());
    }
  }
  return 0;
}
