// The greedy automatic player: which card it takes from a board, and that it takes such a
// card in real matches through the tap path while the random player does not.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "match/auto_player.h"
#include "match/card_script.h"
#include "match/match_tower.h"
#include "platform/ui/ui_button.h"

namespace game {
namespace {

// Round numbers that make each case's winner plain.
GreedyValues fixtureValues() {
  GreedyValues v;
  v.damage[1] = {50, 50, 50};
  v.damage[2] = {30, 60, 90};
  v.damage[4] = {40, 120, 200};
  v.damage[7] = {45, 45, 45};
  v.damage[11] = {80, 80, 80};
  v.damage[12] = {40, 120, 200};
  v.floorHealth = {0, 120, 110, 115, 100, 130, 110};
  return v;
}

struct PickCase {
  const char* what;
  std::vector<int> cards;
  std::set<int> ownBoxes;
  int opposingFloors;
  std::vector<int> chosen;  // indices into cards
};

TEST(GreedyChoicesTest, TakesTheMostDamageThenTheWeakestFloorThenAnything) {
  const PickCase cases[] = {
      {"a box it has fires; one it lacks only builds", {2, 1}, {1}, 1, {1}},
      {"damage beats a floor even when the floor is cheap", {4, 7}, {}, 1, {1}},
      {"the damage estimate follows the opposing floors (one)", {4, 1}, {1, 4}, 1, {1}},
      {"the damage estimate follows the opposing floors (two: between one and three)", {4, 1}, {1, 4}, 2, {0}},
      {"the shock wave grows with the tower it hits", {11, 12}, {}, 5, {1}},
      {"against one floor the bomber does more", {11, 12}, {}, 1, {0}},
      {"no damage: the weakest floor type", {5, 4, 3}, {}, 3, {1}},
      {"a floor beats the heal", {13, 5}, {}, 3, {1}},
      {"the heal alone is still a card", {13}, {}, 3, {0}},
      {"equal cards are all choices", {7, 11, 11}, {}, 2, {1, 2}},
      {"a floor-less opponent: damage estimates of one floor", {2, 1}, {1, 2}, 0, {1}},
  };
  const GreedyValues values = fixtureValues();
  for (const PickCase& c : cases) {
    const GreedyBoard board{[&c](int box) { return c.ownBoxes.count(box) > 0; }, c.opposingFloors};
    EXPECT_EQ(greedyChoices(c.cards, board, values), c.chosen) << c.what;
  }
  EXPECT_TRUE(greedyChoices({}, {}, values).empty());
}

TEST(GreedyChoicesTest, NamesReadBothWays) {
  for (AutoPlayerKind kind : {AutoPlayerKind::Random, AutoPlayerKind::Greedy})
    EXPECT_EQ(autoPlayerKindNamed(autoPlayerName(kind)), kind);
  EXPECT_FALSE(autoPlayerKindNamed("Greedy"));
}

// Plays one autoplay match in a fresh engine; for each card the player plays, whether it was
// one the greedy player would have taken from the board at that moment.
std::vector<bool> playMatch(int level, AutoPlayerKind kind) {
  std::vector<bool> greedyPlays;
  {
    platform::Engine engine(testing::headlessConfig(static_cast<uint64_t>(level)));
    scenes::registerGameScenes(engine);
    GameManagement::AutoPlayPlayer = true;
    GameManagement::AutoPlayStrength = kind;
    const platform::Connection played = CardGenerator::PlayerPlayed.subscribe([&](int, int card) {
      auto* board = CardGenerator::Instance.get();
      std::vector<int> ids;
      for (const auto& b : board->cardButtons)
        if (auto* button = b.get(); button && button->interactable() && !button->node().destroying())
          ids.push_back(button->node().get<CardScript>()->CardId);
      const MatchTower* own = MatchTower::Player.get();
      const MatchTower* other = MatchTower::Enemy.get();
      const GreedyBoard view{[own](int box) { return own->hasBox(box); }, other->floorCount()};
      bool best = false;
      for (int i : greedyChoices(ids, view, board->greedyValues)) best = best || ids[static_cast<std::size_t>(i)] == card;
      greedyPlays.push_back(best);
    });
    GameManagement::SetCurrentLevel(level);
    engine.loadSceneNow(scenes::kBattleScene);
    EXPECT_TRUE(engine.runFor(900, 1.0 / 120.0, [] { return MatchResults::Last.has_value(); })) << "level " << level;
  }
  return greedyPlays;
}

TEST(AutoPlayerMatchTest, TheGreedyPlayerPlaysItsChoiceAndTheRandomOneDoesNot) {
  // Levels with many cards a set and special attacks, where the choices differ most.
  int randomMisses = 0;
  for (int level : {9, 14, 19}) {
    for (AutoPlayerKind kind : {AutoPlayerKind::Greedy, AutoPlayerKind::Random}) {
      const std::vector<bool> plays = playMatch(level, kind);
      ASSERT_FALSE(plays.empty()) << "level " << level;
      for (bool best : plays) {
        if (kind == AutoPlayerKind::Greedy) {
          EXPECT_TRUE(best) << "level " << level;
        } else if (!best) {
          ++randomMisses;
        }
      }
    }
  }
  // The check can tell the two apart: the random player often takes another card.
  EXPECT_GT(randomMisses, 3);
}

}  // namespace
}  // namespace game
