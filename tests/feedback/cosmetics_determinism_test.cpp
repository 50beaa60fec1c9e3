// Looks never change how a seeded match plays: the same match with the camera shake switched
// off, and with another effects seed, logs the same lines at the same game times and ends
// with the same result. A cosmetic that drew from the game's generator would shift every
// later draw of the match (the first case catches it); game logic that drew from the effects
// generator would follow the effects seed (the second case catches it).
#include "game_fixture.h"

#include "feedback/camera_shake.h"
#include "match/match_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

struct Played {
  std::optional<MatchResult> result;
  std::vector<std::string> log;  // "time text" of every line
  int shakingFrames = 0;
};

enum class Looks { Default, NoShake, OtherEffectsSeed };

Played play(uint64_t seed, int level, Looks looks) {
  platform::EngineConfig config = headlessConfig(seed);
  if (looks == Looks::OtherEffectsSeed) config.effectsSeed = seed * 7919 + 13;
  platform::Engine engine(std::move(config));
  scenes::registerGameScenes(engine);
  GameManagement::AutoPlayPlayer = true;
  GameManagement::SetCurrentLevel(level);
  engine.loadSceneNow(scenes::kBattleScene);
  if (looks == Looks::NoShake)
    for (CameraShake* shake : engine.world().findComponents<CameraShake>()) shake->setEnabled(false);
  Played played;
  engine.runFor(900, 1.0 / 120, [&played] {
    if (auto* shake = CameraShake::instance.get(); shake && shake->enabled() && shake->shakeTimeRemaining > 0)
      ++played.shakingFrames;
    return MatchResults::Last.has_value();
  });
  played.result = MatchResults::Last;
  for (const auto& line : engine.log().captured())
    played.log.push_back(std::to_string(line.gameTime) + " " + line.text);
  return played;
}

TEST(CosmeticsDeterminism, EffectsNeverChangeASeededMatch) {
  struct Case {
    uint64_t seed;
    int level;
  };
  for (const Case c : {Case{3, 2}, Case{11, 7}, Case{29, 15}}) {
    SCOPED_TRACE(::testing::Message() << "seed " << c.seed << " level " << c.level);
    const Played base = play(c.seed, c.level, Looks::Default);
    ASSERT_TRUE(base.result) << "no result";
    EXPECT_GT(base.shakingFrames, 0) << "the match must shake the camera to show anything";
    for (const Looks looks : {Looks::NoShake, Looks::OtherEffectsSeed}) {
      const Played other = play(c.seed, c.level, looks);
      ASSERT_TRUE(other.result);
      EXPECT_EQ(other.result->playerWon, base.result->playerWon);
      EXPECT_EQ(other.result->playerHealth, base.result->playerHealth);
      EXPECT_EQ(other.result->enemyHealth, base.result->enemyHealth);
      EXPECT_EQ(other.result->gameTime, base.result->gameTime);
      EXPECT_EQ(other.log.size(), base.log.size());
      const size_t n = std::min(other.log.size(), base.log.size());
      for (size_t i = 0; i < n; ++i)
        if (other.log[i] != base.log[i]) {
          ADD_FAILURE() << "log line " << i << " differs:\n  " << base.log[i] << "\n  " << other.log[i];
          break;
        }
    }
  }
}

}  // namespace
}  // namespace game::testing
