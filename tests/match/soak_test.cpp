// A handful of whole autoplay matches across the level table, in process: each must end
// with a result and log no error but the ones a sound match may write. scripts/soak.sh runs
// the same check over hundreds of seeds.
#include "game_fixture.h"

#include "match/match_result.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

struct SoakCase {
  uint64_t seed;
  int level;
};

class SoakTest : public ::testing::TestWithParam<SoakCase> {
 protected:
};

TEST_P(SoakTest, TheMatchEndsWithAResult) {
  platform::Engine engine(headlessConfig(GetParam().seed));
  scenes::registerGameScenes(engine);
  GameManagement::AutoPlayPlayer = true;
  GameManagement::SetCurrentLevel(GetParam().level);
  engine.loadSceneNow(scenes::kBattleScene);
  engine.runFor(900, 1.0 / 120, [] { return MatchResults::Last.has_value(); });
  ASSERT_TRUE(MatchResults::Last) << "no result after 900 s";
  EXPECT_EQ(MatchResults::Last->level, GetParam().level);
  for (const auto& line : engine.log().captured()) {
    if (line.level != platform::LogLevel::Error) continue;
    if (line.text == "The specified floor does not exist.") continue;  // a floor hit again in its last moment
    ADD_FAILURE() << line.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest,
                         ::testing::Values(SoakCase{101, 1}, SoakCase{102, 4}, SoakCase{103, 8}, SoakCase{104, 12},
                                           SoakCase{105, 17}, SoakCase{106, 23}, SoakCase{107, 29}, SoakCase{108, 34},
                                           SoakCase{109, 40}, SoakCase{110, 45}));

}  // namespace
}  // namespace game::testing
