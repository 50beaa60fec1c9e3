/*
 * Copies both towers' floors and the board's remaining cards into one plain value, leaving out
 * whichever of the three is absent.
 */
#include "match/match_view.h"

#include "match/card_generator.h"
#include "match/card_script.h"
#include "platform/core/node.h"
#include "platform/ui/ui_button.h"

namespace game {

MatchView viewOfMatch() {
  MatchView view;
  if (const auto* tower = MatchTower::Player.get()) view.playerFloors = tower->floorViews();
  if (const auto* tower = MatchTower::Enemy.get()) view.enemyFloors = tower->floorViews();
  if (const auto* cards = CardGenerator::Instance.get()) {
    // Created before any card is looked at, so an emptied board differs from a missing one.
    BoardView& board = view.board.emplace();
    board.nextCardIndex = cards->cardNumberIndex;
    for (std::size_t i = 0; i < cards->cardObjects.size(); ++i) {
      const auto* node = cards->cardObjects[i].get();
      if (!node || node->destroying()) continue;
      const auto* script = node->get<CardScript>();
      const auto* button = node->get<platform::UiButton>();
      // The place is the original list index, so skipped cards leave gaps.
      board.cards.push_back({i, script ? script->CardId : -1, button && button->interactable()});
    }
  }
  return view;
}

}  // namespace game
