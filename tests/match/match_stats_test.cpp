// The match statistics: in real seeded matches the damage they credit adds up to what the
// floors lost, card by card only to cards that were played; and the recorder's rules on
// their own (whose card a loss is credited to, what counts after the result, how the health
// samples stay bounded).
#include "../game_fixture.h"

#include "match/match_stats.h"
#include "match/match_tower.h"
#include "towers/common_details_box.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace game::testing {
namespace {

// Every floor either tower ever held: its full health, the last health it was seen with and
// whether it came after the first card (a card built it, not the level).
struct FloorWatch {
  struct Seen {
    platform::Ref<CommonDetailsBox> box;
    bool isEnemy = false;
    float total = 0;
    float last = 0;
    bool afterFirstCard = false;
  };
  std::unordered_map<platform::NodeId, Seen> floors;
  bool cardPlayed = false;

  void scan() {
    auto add = [this](const TowerSide::FloorList& list, bool isEnemy) {
      for (const auto& ref : list)
        if (auto* box = ref.get())
          floors.try_emplace(box->node().id(),
                             Seen{ref, isEnemy, static_cast<float>(box->TotalHealth), 0, cardPlayed});
    };
    if (auto* p = TowerGenerator::Instance.get()) add(p->OwnFloor, false);
    if (auto* e = EnemyTowerGenerator::Instance.get()) add(e->EnemyFloor, true);
    // A removed floor stays 0.25 s and may still be hit: watched until it is gone.
    for (auto& [id, seen] : floors)
      if (auto* box = seen.box.get()) seen.last = box->currentHealth();
  }
  // Health the floors of one tower lost, less what was given back to them.
  [[nodiscard]] double netLoss(bool isEnemy) const {
    double loss = 0;
    for (const auto& [id, seen] : floors)
      if (seen.isEnemy == isEnemy) loss += seen.total - seen.last;
    return loss;
  }
  // Full health of the floors that appeared once the cards were being played.
  [[nodiscard]] double built(bool isEnemy) const {
    double health = 0;
    for (const auto& [id, seen] : floors)
      if (seen.isEnemy == isEnemy && seen.afterFirstCard) health += seen.total;
    return health;
  }
  [[nodiscard]] int gone(bool isEnemy) const {
    int n = 0;
    for (const auto& [id, seen] : floors) {
      if (seen.isEnemy != isEnemy) continue;
      const auto* list = isEnemy ? &EnemyTowerGenerator::Instance->EnemyFloor : &TowerGenerator::Instance->OwnFloor;
      bool standing = false;
      for (const auto& f : *list) standing = standing || (f.get() && f->node().id() == id);
      n += standing ? 0 : 1;
    }
    return n;
  }
};

struct SeededMatch {
  int level;
  uint64_t seed;
};

class SeededMatchStatsTest : public GameFixture, public ::testing::WithParamInterface<SeededMatch> {
 protected:
  SeededMatchStatsTest() : GameFixture(GetParam().seed) {}
};

TEST_P(SeededMatchStatsTest, TheDamageCreditedAddsUpToWhatTheFloorsLost) {
  GameManagement::AutoPlayPlayer = true;
  FloorWatch watch;
  // The towers as the level built them are seen before the first card takes effect.
  const platform::Connection firstCard = MatchTower::CardApplied.subscribe([&](int, bool, bool) {
    if (!watch.cardPlayed) watch.scan();
    watch.cardPlayed = true;
  });
  int goneAtResult[2] = {-1, -1};
  // Taken at the moment the result is raised, when the statistics are complete.
  const platform::Connection atResult = MatchResults::Finished.subscribe([&](const MatchResult&) {
    watch.scan();
    goneAtResult[0] = watch.gone(false);
    goneAtResult[1] = watch.gone(true);
  });
  loadBattle(GetParam().level);
  ASSERT_TRUE(runUntil(
      [&] {
        watch.scan();
        return MatchResults::Last.has_value();
      },
      900));
  ASSERT_TRUE(MatchStatsRecorder::Last);
  const MatchStatistics& stats = *MatchStatsRecorder::Last;
  ASSERT_TRUE(stats.finished);
  EXPECT_EQ(stats.playerWon, MatchResults::Last->playerWon);

  for (const bool enemySide : {false, true}) {
    SCOPED_TRACE(enemySide ? "enemy" : "player");
    const SideStats& side = stats.side(enemySide);
    const SideStats& other = stats.side(!enemySide);
    // What this side dealt, less what the other side healed, is what the other tower lost.
    EXPECT_NEAR(side.damageDealt() - other.healed, watch.netLoss(!enemySide), 0.05);
    EXPECT_GT(side.damageDealt(), 0) << "both sides fire in these matches";
    EXPECT_EQ(side.floorsDestroyed, goneAtResult[enemySide ? 0 : 1]);
    EXPECT_DOUBLE_EQ(side.built, watch.built(enemySide));
    EXPECT_EQ(side.turnsTimedOut, 0) << "automatic players never let the timer run out";
    EXPECT_EQ(side.cards[0].damage, 0) << "no damage before the side's first card";
    for (int id = 1; id <= kHighestCardId; ++id) {
      const CardTally& card = side.cards[static_cast<std::size_t>(id)];
      if (card.damage > 0) {
        EXPECT_GT(card.plays, 0) << "card " << id << " dealt damage without being played";
      }
    }
  }
  // How it ended, from what the match shows of it: the board logs the totals it compares
  // when no card is left; otherwise a tower stands empty.
  const auto& lines = log().captured();
  const bool cardsOut = std::any_of(lines.begin(), lines.end(),
                                    [](const platform::LogLine& l) { return l.text.starts_with("Player Total Health: "); });
  const MatchEnd expectedEnd = cardsOut                   ? MatchEnd::CardsPlayed
                               : MatchResults::Last->playerWon ? MatchEnd::EnemyTowerDestroyed
                                                             : MatchEnd::PlayerTowerFell;
  EXPECT_EQ(stats.end, expectedEnd);
  if (cardsOut) {
    // The totals kept are the ones compared.
    EXPECT_TRUE(logged(fmt::format("Player Total Health: {}", stats.player.health)));
    EXPECT_TRUE(logged(fmt::format("Enemy Total Health: {}", stats.enemy.health)));
  } else {
    EXPECT_TRUE(MatchTower::of(stats.playerWon)->hasNoFloor());
  }
  EXPECT_FLOAT_EQ(stats.player.health, MatchResults::Last->playerHealth);
  EXPECT_FLOAT_EQ(stats.enemy.health, MatchResults::Last->enemyHealth);
  ASSERT_FALSE(stats.health.empty());
  EXPECT_LE(stats.health.size(), MatchStatistics::kMaxHealthSamples);
  EXPECT_FLOAT_EQ(stats.health.back().player, MatchResults::Last->playerHealth);
  EXPECT_FLOAT_EQ(stats.health.back().time, stats.seconds);

  // The JSON line says the same.
  const nlohmann::json line = statisticsJson(stats);
  EXPECT_EQ(line["result"], stats.playerWon ? "win" : "loss");
  double fromLine = 0;
  for (const auto& [id, card] : line["player"]["cards"].items()) fromLine += card["damage"].get<double>();
  EXPECT_NEAR(fromLine, stats.player.damageDealt(), 0.01 * 14);
  EXPECT_EQ(line["healthOverTime"].size(), stats.health.size());
}

// Level 5 has boxes and two ground units; levels 25 and 33 play nearly every card, heals
// and shock waves included. 5 and 25 end with no card left, 33 with the enemy's tower
// destroyed, 26 with the player's.
INSTANTIATE_TEST_SUITE_P(Levels, SeededMatchStatsTest,
                         ::testing::Values(SeededMatch{5, 5}, SeededMatch{25, 25}, SeededMatch{33, 33},
                                           SeededMatch{26, 26}));

// A player who never plays loses every turn to the timer: each "Time's up!" is counted once,
// for the side whose turn it was.
class TimedOutTurnsTest : public GameFixture {
 protected:
  TimedOutTurnsTest() : GameFixture(7) {}
};

TEST_F(TimedOutTurnsTest, EveryTurnTheTimerEndsIsCountedForTheSideThatLostIt) {
  GameManagement::AutoPlayPlayer = false;
  loadBattle(6);
  // The arrow, then several of the player's 20-second turns with the enemy's between them.
  runFor(120);
  const MatchStatistics& stats = MatchStatsRecorder::current();
  const int timeUps = loggedCount("Time's up!");
  EXPECT_GE(timeUps, 3);
  EXPECT_EQ(stats.player.turnsTimedOut, timeUps);
  EXPECT_EQ(stats.player.turnsTimedOut, TurnHandOver::counts().of(HandOverKind::TimeUp));
  EXPECT_EQ(stats.player.cardsPlayed(), 0);
  EXPECT_EQ(stats.enemy.turnsTimedOut, 0);
  EXPECT_GT(stats.enemy.cardsPlayed(), 0);
}

// The recorder's rules, fed directly.
class MatchStatsRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MatchStatsRecorder::begin(4, 10.0);
  }
  static MatchResult result(bool playerWon, double gameTime) {
    MatchResult r;
    r.playerWon = playerWon;
    r.level = 4;
    r.playerHealth = 80;
    r.enemyHealth = 0;
    r.gameTime = gameTime;
    return r;
  }
  static const MatchStatistics& now() { return MatchStatsRecorder::current(); }
};

TEST_F(MatchStatsRecorderTest, ALossIsCreditedToTheOtherSidesLastCardAndAGainIsAHeal) {
  MatchStatsRecorder::floorHealthChanged(true, 100, 90);  // before any card of the player
  MatchStatsRecorder::cardPlayed(false, 3);
  MatchStatsRecorder::cardPlayed(true, 11);
  MatchStatsRecorder::floorHealthChanged(true, 90, 60);   // an enemy floor: the player's 3
  MatchStatsRecorder::floorHealthChanged(false, 50, 38);  // a player floor: the enemy's 11
  MatchStatsRecorder::cardPlayed(false, 12);
  MatchStatsRecorder::floorHealthChanged(true, 60, 20);
  MatchStatsRecorder::floorHealthChanged(false, 38, 68);  // healed
  MatchStatsRecorder::floorDestroyed(true);
  MatchStatsRecorder::floorBuilt(true, 120);
  MatchStatsRecorder::floorBuilt(true, 45.5f);
  MatchStatsRecorder::turnTimedOut(false);

  EXPECT_EQ(now().player.cards[0].damage, 10);
  EXPECT_EQ(now().player.cards[3].damage, 30);
  EXPECT_EQ(now().player.cards[12].damage, 40);
  EXPECT_EQ(now().player.cards[3].plays, 1);
  EXPECT_EQ(now().enemy.cards[11].damage, 12);
  EXPECT_EQ(now().player.healed, 30);
  EXPECT_EQ(now().enemy.healed, 0);
  EXPECT_EQ(now().player.floorsDestroyed, 1);
  EXPECT_EQ(now().enemy.floorsDestroyed, 0);
  EXPECT_EQ(now().player.damageDealt(), 80);
  EXPECT_EQ(now().enemy.built, 165.5);
  EXPECT_EQ(now().player.built, 0);
  EXPECT_EQ(now().player.turnsTimedOut, 1);
  EXPECT_EQ(now().enemy.turnsTimedOut, 0);
}

TEST_F(MatchStatsRecorderTest, NothingCountsAfterTheResultAndTheResultIsKept) {
  MatchStatsRecorder::cardPlayed(false, 1);
  MatchStatsRecorder::floorHealthChanged(true, 50, 0);
  MatchStatsRecorder::finish(result(true, 70.5), 23);
  MatchStatsRecorder::cardPlayed(false, 2);
  MatchStatsRecorder::floorHealthChanged(true, 40, 10);
  MatchStatsRecorder::floorDestroyed(true);
  MatchStatsRecorder::floorBuilt(false, 100);
  MatchStatsRecorder::turnTimedOut(false);
  MatchStatsRecorder::finish(result(false, 90), 0);

  ASSERT_TRUE(MatchStatsRecorder::Last);
  const MatchStatistics& s = *MatchStatsRecorder::Last;
  EXPECT_TRUE(s.playerWon);
  EXPECT_EQ(s.coins, 23);
  EXPECT_FLOAT_EQ(s.seconds, 60.5f);
  EXPECT_EQ(s.player.damageDealt(), 50);
  EXPECT_EQ(s.player.cardsPlayed(), 1);
  EXPECT_EQ(s.player.floorsDestroyed, 0);
  EXPECT_EQ(s.player.built, 0);
  EXPECT_EQ(s.player.turnsTimedOut, 0);
  EXPECT_EQ(s.health.size(), 1u) << "the closing sample";
}

TEST_F(MatchStatsRecorderTest, InvalidCardsAndValuesAreIgnored) {
  for (int id : {0, -1, 14, 1000}) MatchStatsRecorder::cardPlayed(false, id);
  MatchStatsRecorder::floorHealthChanged(true, 50, std::numeric_limits<float>::quiet_NaN());
  MatchStatsRecorder::floorHealthChanged(true, std::numeric_limits<float>::infinity(), 0);
  for (float health : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) MatchStatsRecorder::floorBuilt(false, health);
  EXPECT_EQ(now().player.cardsPlayed(), 0);
  EXPECT_EQ(now().player.damageDealt(), 0);
  EXPECT_EQ(now().enemy.healed, 0);
  EXPECT_EQ(now().player.built, 0);
}

TEST_F(MatchStatsRecorderTest, HealthSamplesStartWithTheFirstCardAndStayBoundedOverAnyLength) {
  MatchStatsRecorder::sampleHealth(11.0, 500, 500);
  EXPECT_TRUE(now().health.empty()) << "the towers' build is no part of the line";
  MatchStatsRecorder::cardPlayed(true, 2);
  // Ten hours of frames at 120 per second would be too many to run here; one frame a second
  // is enough to fill and thin the list many times over.
  const double end = 10.0 + 36000.0;
  for (double t = 20.0; t <= end; t += 1.0) MatchStatsRecorder::sampleHealth(t, 500 - float(t - 20) * 0.01f, 400);
  const auto& h = now().health;
  ASSERT_GT(h.size(), MatchStatistics::kMaxHealthSamples / 2);
  ASSERT_LE(h.size(), MatchStatistics::kMaxHealthSamples);
  EXPECT_FLOAT_EQ(h.front().time, 10.0f);
  EXPECT_GT(h.back().time, 36000.0f * 0.95f) << "the samples reach the end of the match";
  // Evenly spread: every gap the same within a frame.
  const float gap = h[1].time - h[0].time;
  for (std::size_t i = 2; i < h.size(); ++i) EXPECT_NEAR(h[i].time - h[i - 1].time, gap, 1.0f) << i;
  MatchStatsRecorder::finish(result(false, end + 0.5), 0);
  EXPECT_LE(MatchStatsRecorder::Last->health.size(), MatchStatistics::kMaxHealthSamples);
  EXPECT_FLOAT_EQ(MatchStatsRecorder::Last->health.back().time, 36000.5f);
}

}  // namespace
}  // namespace game::testing
