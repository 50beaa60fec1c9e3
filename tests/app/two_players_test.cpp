// Two players on one device: the right tower played by taps in its own turns (headless, the
// automatic player taps for both sides), a store that such a match leaves as it was, the
// replay of a two-player match, and the right side's mirrored seat, which draws the match
// differently and plays it the same.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/engine_setup.h"
#include "app/headless/battle_session.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_session.h"
#include "game_fixture.h"
#include "match/auto_player.h"
#include "match/card_generator.h"
#include "match/card_script.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/match_seats.h"
#include "match/match_tower.h"
#include "match/turn_manager.h"
#include "platform/core/node.h"
#include "platform/services/temp_dir.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "program_run.h"
#include "replay/battle_options.h"
#include "scenes/game_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using game::AutoPlayerKind;
using game::CardGenerator;
using game::GameManagement;
using game::MatchSeats;
using platform::testing::readFile;
using platform::testing::TempDir;

// What one match's plays were: how many came through a tap, and whose each was.
struct SidePlays {
  int taps = 0;
  int left = 0;
  int right = 0;
  int rightNotGreedy = 0;  // right-side plays the greedy player would not have made
  bool decided = false;
};

SidePlays playSeatedMatch(int level, uint64_t seed, bool rightByTaps, AutoPlayerKind rightStrength) {
  SidePlays plays;
  platform::Engine engine(game::testing::headlessConfig(seed));
  scenes::registerGameScenes(engine);
  GameManagement::AutoPlayPlayer = true;
  MatchSeats::RightByTaps = rightByTaps;
  MatchSeats::RightStrength = rightStrength;
  const platform::Connection tapped = CardGenerator::PlayerPlayed.subscribe([&](int, int) { ++plays.taps; });
  const platform::Connection used = CardGenerator::UseCard.subscribe([&](const std::string& id, bool isPlayer) {
    ++(isPlayer ? plays.left : plays.right);
    if (isPlayer) return;
    // The board as the right side saw it when it chose: its own tower is the enemy one.
    auto* board = CardGenerator::Instance.get();
    std::vector<int> ids;
    int played = 0;
    for (const auto& b : board->cardButtons)
      if (auto* button = b.get(); button && !button->node().destroying()) {
        const auto* card = button->node().get<game::CardScript>();
        if (card->uniqueID == id) played = card->CardId;
        if (button->interactable() || card->uniqueID == id) ids.push_back(card->CardId);
      }
    const game::MatchTower* own = game::MatchTower::Enemy.get();
    const game::MatchTower* other = game::MatchTower::Player.get();
    const game::GreedyBoard view{[own](int box) { return own->hasBox(box); }, other->floorCount()};
    bool best = false;
    for (int i : game::greedyChoices(ids, view, board->greedyValues))
      best = best || ids[static_cast<std::size_t>(i)] == played;
    if (!best) ++plays.rightNotGreedy;
  });
  GameManagement::SetCurrentLevel(level);
  engine.loadSceneNow(scenes::kBattleScene);
  plays.decided = engine.runFor(900, 1.0 / 120.0, [] { return game::MatchResults::Last.has_value(); });
  return plays;
}

TEST(TwoPlayersTest, BothSidesPlayByTapsAndTheRightSideNeverByTheGamesPick) {
  for (int level : {2, 9}) {
    const SidePlays two = playSeatedMatch(level, 3, true, AutoPlayerKind::Random);
    ASSERT_TRUE(two.decided) << "level " << level;
    EXPECT_GT(two.left, 0) << "level " << level;
    EXPECT_GT(two.right, 0) << "level " << level;
    EXPECT_EQ(two.taps, two.left + two.right) << "every play of either side is a tap, level " << level;

    const SidePlays one = playSeatedMatch(level, 3, false, AutoPlayerKind::Random);
    ASSERT_TRUE(one.decided);
    EXPECT_GT(one.right, 0);
    EXPECT_EQ(one.taps, one.left) << "against the game only the left side taps, level " << level;
  }
}

TEST(TwoPlayersTest, TheGreedyRightSideChoosesForItsOwnTower) {
  // Levels with many cards a set and special attacks, where the choices differ most.
  int randomMisses = 0;
  for (int level : {9, 14}) {
    const SidePlays greedy = playSeatedMatch(level, 4, false, AutoPlayerKind::Greedy);
    ASSERT_TRUE(greedy.decided);
    ASSERT_GT(greedy.right, 0);
    EXPECT_EQ(greedy.rightNotGreedy, 0) << "level " << level;
    randomMisses += playSeatedMatch(level, 4, false, AutoPlayerKind::Random).rightNotGreedy;
  }
  EXPECT_GT(randomMisses, 0) << "the check tells the two players apart";
}

// The store after a first match, then after one more won match of each kind: a match against
// the game pays and moves the level on, a two-player one leaves every key as it was.
TEST(TwoPlayersTest, AWonTwoPlayerMatchLeavesTheStoreAsItWas) {
  struct Case {
    const char* enemy;
    bool storeUnchanged;
  };
  for (const Case c : {Case{"human", true}, Case{"random", false}}) {
    TempDir dir;
    const fs::path store = dir / "store.json";
    const std::string common = "--headless --scene battle --autoplay --quiet --store " + store.string();
    ASSERT_EQ(game::testing::runStackfire(common + " --seed 2").exitCode, 0);
    const nlohmann::json before = nlohmann::json::parse(readFile(store));
    // Two matches: the first is a win of the left side, whose NEXT leads into the second.
    const auto run = game::testing::runStackfire(common + " --seed 5 --matches 2 --enemy " + c.enemy);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("RESULT win"), std::string::npos) << run.output;
    const nlohmann::json after = nlohmann::json::parse(readFile(store));
    EXPECT_EQ(after == before, c.storeUnchanged) << c.enemy << "\nbefore " << before.dump() << "\nafter " << after.dump();
  }
}

TEST(TwoPlayersTest, ATwoPlayerMatchReplaysWithBothSidesTaps) {
  TempDir dir;
  const fs::path file = dir / "two.json";
  app::Options o = game::testing::autoplayBattleOptions(3, 6);
  o.enemy = "human";
  o.recordPath = file.string();
  SidePlays plays;
  {
    platform::Engine engine(app::makeEngineConfig(o));
    app::attachLogSinks(engine, o);
    scenes::registerGameScenes(engine);
    const platform::Connection used =
        CardGenerator::UseCard.subscribe([&](const std::string&, bool isPlayer) { ++(isPlayer ? plays.left : plays.right); });
    ASSERT_EQ(app::runBattleSession(engine, o), 0);
  }
  const app::ReplayParse parsed = app::parseReplay(readFile(file));
  ASSERT_TRUE(parsed.replay) << parsed.error;
  EXPECT_EQ(parsed.replay->enemy, "human");
  EXPECT_EQ(static_cast<int>(parsed.replay->inputs.size()), plays.left + plays.right);
  EXPECT_GT(plays.right, 0);
  const app::ReplayOutcome outcome = app::playReplay(*parsed.replay, game::testing::autoplayBattleOptions(3, 6));
  EXPECT_EQ(outcome.status, app::ReplayOutcome::Status::Matches) << outcome.line;

  // Without the right side's taps the match goes another way: the file's taps are what replay it.
  app::Replay leftOnly = *parsed.replay;
  leftOnly.enemy = "random";
  EXPECT_NE(app::playReplay(leftOnly, game::testing::autoplayBattleOptions(3, 6)).status,
            app::ReplayOutcome::Status::Matches);

  // Files from before the choice have no "enemy": the game's own pick played the right side.
  nlohmann::json doc = nlohmann::json::parse(readFile(file));
  doc.erase("enemy");
  const auto old = app::parseReplay(doc.dump());
  ASSERT_TRUE(old.replay) << old.error;
  EXPECT_EQ(old.replay->enemy, "random");
  doc["enemy"] = "friend";
  EXPECT_NE(app::parseReplay(doc.dump()).error.find("\"enemy\""), std::string::npos);
}

// The right side's seat changes the drawing and the words only: the same seed gives the same
// match, line for line.
TEST(TwoPlayersTest, TheMirroredSeatPlaysTheSameMatch) {
  const std::string common = "--headless --scene battle --autoplay --memory-store --level 4 --seed 8 --enemy human";
  const auto shared = game::testing::runStackfire(common);
  const auto right = game::testing::runStackfire(common + " --view right");
  ASSERT_EQ(shared.exitCode, 0) << shared.output;
  EXPECT_NE(shared.output.find("RESULT "), std::string::npos);
  EXPECT_EQ(shared.output, right.output);
}

// On the right side's seat, window taps where the cards are drawn play them: the left
// side's card in its turn, the right side's in its own, each for the side whose turn it is.
TEST(TwoPlayersTest, TapsOnTheRightSeatsScreenPlayTheCardsTheyLandOn) {
  platform::Engine engine(game::testing::headlessConfig(4));
  engine.setScreenSize({540, 960});  // the window's pixels, which the taps come in
  scenes::registerGameScenes(engine);
  MatchSeats::RightByTaps = true;
  MatchSeats::ViewSeat = game::Seat::Right;
  std::vector<bool> tappedFor, playedFor;  // per tap: was it the left side's turn; per play: the left's
  std::vector<std::string> tappedIds, playedIds;
  const platform::Connection used = CardGenerator::UseCard.subscribe([&](const std::string& id, bool isPlayer) {
    playedFor.push_back(isPlayer);
    playedIds.push_back(id);
  });
  GameManagement::SetCurrentLevel(1);
  engine.loadSceneNow(scenes::kBattleScene);
  bool waiting = false;  // a tap was made and its play has not come yet
  EXPECT_TRUE(engine.runFor(120, 1.0 / 120.0, [&] {
    if (playedFor.size() > tappedFor.size() || tappedFor.size() >= 4) return true;
    waiting = waiting && playedFor.size() < tappedFor.size();
    // A turn is open once its timer runs and the dial, which covers the board, has gone.
    const auto* turns = game::TurnManager::Instance.get();
    const platform::Node* dial = engine.world().find("ArrowDial");
    if (waiting || !MatchSeats::tapTurnOpen() || !turns || !turns->timerRunning() || (dial && dial->activeInHierarchy()))
      return false;
    auto* board = CardGenerator::Instance.get();
    if (!board) return false;
    for (const auto& b : board->cardButtons) {
      auto* button = b.get();
      if (!button || !button->interactable() || button->node().destroying()) continue;
      // The screen canvas the card is drawn on (the floors carry canvases of their own).
      const platform::Canvas* canvas = nullptr;
      for (const platform::Node* n = &button->node(); n && !canvas; n = n->parent()) canvas = n->get<platform::Canvas>();
      if (!canvas) return false;
      const platform::Vec3 at = button->node().position();
      engine.input().queueTap(canvas->canvasToScreen({at.x, at.y}));
      tappedFor.push_back(bool(GameManagement::UserTurn));
      tappedIds.push_back(button->node().get<game::CardScript>()->uniqueID);
      waiting = true;
      break;
    }
    return false;
  }) || game::MatchResults::Last.has_value());
  ASSERT_GE(tappedFor.size(), 2u) << playedFor.size() << " plays, clock " << engine.clock().time();
  ASSERT_EQ(playedFor.size(), tappedFor.size());
  EXPECT_EQ(playedFor, tappedFor) << "each play is for the side whose turn took the tap";
  EXPECT_EQ(playedIds, tappedIds) << "each tap plays the card it landed on";
  EXPECT_NE(std::count(playedFor.begin(), playedFor.end(), false), 0) << "the right side played by a tap";
}

TEST(TwoPlayersTest, CaptionsNameTheSidesOrSpeakToTheSeat) {
  struct Case {
    game::Seat seat;
    bool twoPlayers;
    const char* leftTurn;
    const char* rightTurn;
    const char* leftWon;
    const char* rightWon;
  };
  const Case cases[] = {
      {game::Seat::Shared, false, "PLAYER TURN", "ENEMY TURN", "YOU WIN", "YOU LOSE"},
      {game::Seat::Shared, true, "LEFT'S TURN", "RIGHT'S TURN", "LEFT WINS", "RIGHT WINS"},
      {game::Seat::Right, true, "ENEMY TURN", "YOUR TURN", "YOU LOSE", "YOU WIN"},
      {game::Seat::Left, true, "YOUR TURN", "ENEMY TURN", "YOU WIN", "YOU LOSE"},
  };
  platform::Engine engine(game::testing::headlessConfig(1));
  for (const Case& c : cases) {
    MatchSeats::ViewSeat = c.seat;
    MatchSeats::RightByTaps = c.twoPlayers;
    EXPECT_EQ(MatchSeats::turnCaption(true), c.leftTurn);
    EXPECT_EQ(MatchSeats::turnCaption(false), c.rightTurn);
    EXPECT_EQ(MatchSeats::resultTitle(true), c.leftWon);
    EXPECT_EQ(MatchSeats::resultTitle(false), c.rightWon);
    // The win screen is this screen's side's win; a shared screen shows the left side's.
    EXPECT_EQ(MatchSeats::viewerWon(true), c.seat != game::Seat::Right);
  }
}

}  // namespace
