// The look-ahead player: its matches replay (as the player and as the enemy); the enemy's
// search begun as its turn opens gives the cards the one at its pick gives; a search draws
// nothing from the live match's generator and gives the same answer whatever that generator
// holds; hints leave a match as it was; and it beats the greedy player where greedy loses.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/balance/balance_match.h"
#include "app/engine_setup.h"
#include "app/search/search_seat.h"
#include "match/card_generator.h"
#include "match/card_script.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/search_hint.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/core/worker_thread.h"
#include "platform/engine/engine.h"
#include "platform/services/temp_dir.h"
#include "platform/ui/ui_button.h"
#include "program_run.h"
#include "replay/battle_options.h"
#include "scenes/game_scenes.h"

namespace {

using game::testing::runStackfire;
using platform::testing::TempDir;

// A seeded headless match with a seat of this mode; the result and when it came.
struct Outcome {
  bool finished = false;
  bool playerWon = false;
  double seconds = 0;
  bool operator==(const Outcome&) const = default;
};

Outcome playSeated(const app::Options& o, app::SearchSeat::Mode mode) {
  platform::Engine engine(app::makeEngineConfig(o));
  engine.log().setCaptureEnabled(false);
  scenes::registerGameScenes(engine);
  game::GameManagement::SetCurrentLevel(o.level.value_or(1));
  game::GameManagement::AutoPlayPlayer = o.autoplay;
  game::GameManagement::AutoPlayStrength = game::autoPlayerKindNamed(o.player).value_or(game::AutoPlayerKind::Random);
  app::SearchSeat seat(engine, o, mode);
  std::optional<game::MatchResult> result;
  const platform::Connection finished = game::MatchResults::Finished.subscribe([&result](const game::MatchResult& r) {
    if (!result) result = r;
  });
  engine.loadSceneNow(scenes::kBattleScene);
  engine.runFor(900, o.frameTime, [&result] { return result.has_value(); });
  if (!result) return {};
  return {true, result->playerWon, result->gameTime};
}

TEST(SearchPlayerTest, SearchMatchesReplayAsThePlayerAndAsTheEnemy) {
  TempDir dir;
  for (const std::string seat : {"--player search", "--player greedy --enemy search"}) {
    SCOPED_TRACE(seat);
    const std::string file = (dir / "search.json").string();
    const auto recorded =
        runStackfire("--headless --scene battle --level 3 --seed 5 --autoplay --memory-store --quiet " + seat + " --record " + file);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const auto again = runStackfire("--headless --replay " + file + " --quiet");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("replay matches"), std::string::npos) << again.output;
  }
}

TEST(SearchPlayerTest, TheEnemysSearchBegunAsItsTurnOpensPicksWhatTheSearchAtItsPickPicks) {
  if (!platform::kThreadsAvailable) GTEST_SKIP() << "this build has no threads";
  app::Options o = game::testing::autoplayBattleOptions(4, 3);
  o.player = "greedy";
  o.enemy = "search";
  const Outcome atPick = playSeated(o, {});
  const Outcome ahead = playSeated(o, {.ahead = true});
  ASSERT_TRUE(atPick.finished);
  EXPECT_EQ(ahead, atPick);
}

// The player's first turn of a seeded match, stopped with the cards on the board.
class SearchQuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options_ = game::testing::autoplayBattleOptions(6, 2);
    options_.autoplay = false;  // the player's turn waits for a tap, as for a person
    engine_.emplace(app::makeEngineConfig(options_));
    engine_->log().setCaptureEnabled(false);
    scenes::registerGameScenes(*engine_);
    game::GameManagement::SetCurrentLevel(6);
    seat_.emplace(*engine_, options_, app::SearchSeat::Mode{.hints = true});
    engine_->loadSceneNow(scenes::kBattleScene);
    engine_->runFor(60, options_.frameTime, [this] { return !choice().positions.empty(); });
  }
  void TearDown() override {
    seat_.reset();
    engine_.reset();
  }

  game::CardChoice choice() const {
    game::CardChoice c;
    auto* board = game::CardGenerator::Instance.get();
    if (!board || !game::GameManagement::UserTurn) return c;
    for (const auto& ref : board->cardButtons)
      if (auto* b = ref.get(); b && b->interactable() && b->node().localScale().x > 0.9f) {
        c.positions.push_back(board->positionOf(b->node()));
        c.ids.push_back(b->node().get<game::CardScript>()->CardId);
      }
    return c;
  }

  app::Options options_;
  std::optional<platform::Engine> engine_;
  std::optional<app::SearchSeat> seat_;
};

TEST_F(SearchQuestionTest, ASearchDrawsNothingFromTheMatchAndItsAnswerIgnoresTheMatchsNumbers) {
  const game::CardChoice now = choice();
  ASSERT_GT(now.positions.size(), 1u) << "the first turn offers a choice";
  const std::optional<app::SearchQuestion> question = seat_->hintQuestion(now);
  ASSERT_TRUE(question);
  app::SearchSettings quick;
  quick.rolloutsPerCard = 2;

  // Apart (its own thread) and here on this thread (a build without threads): the live
  // generator is where it was.
  const platform::Random::State before = engine_->random().state();
  const app::SearchAnswer apart = app::searchApart(*question, quick);
  const app::SearchAnswer here = app::searchCard(*question, quick);
  EXPECT_EQ(engine_->random().state(), before);
  EXPECT_EQ(here.values, apart.values);
  ASSERT_GT(apart.cards.size(), 1u);
  EXPECT_EQ(apart.rollouts, static_cast<int>(apart.cards.size()) * quick.rolloutsPerCard);

  // What the live generator will draw next is nothing the search reads: turned elsewhere, the
  // answer stays.
  engine_->random().reseed(987654321);
  const app::SearchAnswer shuffled = app::searchApart(*question, quick);
  EXPECT_EQ(shuffled.values, apart.values);
  EXPECT_EQ(shuffled.position, apart.position);

  // Its own seed is what its look-ahead plays by.
  app::SearchQuestion reseeded = *question;
  reseeded.searchSeed ^= 0x1234;
  EXPECT_NE(app::searchApart(reseeded, quick).values, apart.values);
}

// Hints asked at every turn of the player leave the match as it was: the search runs on its
// own numbers and the ring is looks only.
TEST(SearchHintTest, AMatchWithAHintAtEveryTurnPlaysAsOneWithout) {
  app::Options o = game::testing::autoplayBattleOptions(5, 9);
  o.player = "greedy";
  const auto play = [&o](bool hints) {
    platform::Engine engine(app::makeEngineConfig(o));
    engine.log().setCaptureEnabled(false);
    scenes::registerGameScenes(engine);
    game::GameManagement::SetCurrentLevel(5);
    game::GameManagement::AutoPlayPlayer = true;
    game::GameManagement::AutoPlayStrength = game::AutoPlayerKind::Greedy;
    app::SearchSeat seat(engine, o, app::SearchSeat::Mode{.hints = true});
    std::optional<game::MatchResult> result;
    const platform::Connection finished = game::MatchResults::Finished.subscribe([&result](const game::MatchResult& r) {
      if (!result) result = r;
    });
    engine.loadSceneNow(scenes::kBattleScene);
    int rung = 0;
    engine.runFor(900, o.frameTime, [&] {
      if (platform::Node* node = engine.world().find("SearchHint"); hints && node) {
        auto* hint = node->get<game::SearchHint>();
        hint->ask();
        if (hint->ringedPosition() >= 0) ++rung;
      }
      return result.has_value();
    });
    EXPECT_TRUE(!hints || rung > 0) << "no hint was ever shown";
    return result ? std::optional<std::pair<bool, double>>({result->playerWon, result->gameTime}) : std::nullopt;
  };
  const auto without = play(false);
  ASSERT_TRUE(without);
  EXPECT_EQ(play(true), without);
}

TEST(SearchStrengthTest, TheSearchWinsMoreThanGreedyOnALevelGreedyOftenLoses) {
  // Level 20: greedy wins about half its matches. Fixed seeds, so the count is no matter of
  // timing.
  int search = 0, greedy = 0;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    search += app::playLabMatch({20, seed, game::AutoPlayerKind::Search}).playerWon ? 1 : 0;
    greedy += app::playLabMatch({20, seed, game::AutoPlayerKind::Greedy}).playerWon ? 1 : 0;
  }
  EXPECT_GT(search, greedy);
}

}  // namespace
