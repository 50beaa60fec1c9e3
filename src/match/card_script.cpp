/*
 * Blocks, plays and removes a card. Trigger contacts keep AttechCardList, and the button stays off
 * while that list holds a blocker. A tap spends the open turn in OnCardClicked and passes uniqueID
 * to the board; PowerCheck then hears UseCard on each enabled card, and the one whose id matches
 * plays. Both OnCardClicked and PowerCheck start a shrink that ends in destroying the node.
 */
#include "match/card_script.h"

#include "feedback/vibration_controller.h"
#include "match/card_generator.h"
#include "match/game_management.h"
#include "match/match_seats.h"
#include "match/turn_manager.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "match/match_tower.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {
CardScript* cardOf(platform::Collider& other) { return other.node().getInParent<CardScript>(); }
}  // namespace

void CardScript::onEnable() {
  useCard_ = CardGenerator::UseCard.subscribe([this](const std::string& id, bool isPlayer) { PowerCheck(id, isPlayer); });
}

// The handler captures `this`, so it must be gone before the card is; a disabled card hears no
// plays.
void CardScript::onDisable() { useCard_.disconnect(); }

void CardScript::onStart() {
  // CardId can repeat on the board, so plays are matched by this id. It is set before the label
  // check, so a card without a label still has one.
  uniqueID = engine().random().guid();
  auto* number = CardNumber.get();
  if (!number) {
    engine().log().error("CardNumber Text is not assigned!");
    return;
  }
  const std::string text = std::to_string(CardId);
  number->setText(text);
  SetLevelCard = engine().store().getInt("Card" + text + "_Level", 0);
  // Capped by the stars present: level 5 with three stars lights three.
  const int shown = std::min(SetLevelCard, static_cast<int>(StarObj.size()));
  for (int i = 0; i < shown; ++i)
    if (auto* star = StarObj[i].get()) star->setActive(true);
}

void CardScript::onFrame(float) {
  // A blocker that is destroyed leaves no exit contact behind; forget it here.
  const auto before = AttechCardList.size();
  std::erase_if(AttechCardList, [](const platform::Ref<CardScript>& c) { return !c.alive(); });
  // Acts only when the last blocker has just vanished; unblocking on every frame with an empty
  // list would undo ScaleDownButton's switching off.
  if (before != AttechCardList.size() && AttechCardList.empty()) setBlocked(false);
}

void CardScript::setBlocked(bool blocked) {
  if (played_) return;
  if (auto* b = CardBtn.get()) b->setInteractable(!blocked);
}

void CardScript::onTriggerEnter(platform::Collider& other) {
  CardScript* card = cardOf(other);
  // Only a higher CarLayer blocks: when rows 1 and 2 overlap, the row 1 card records the contact
  // and the row 2 card ignores it.
  if (!card || card == this || card->CarLayer <= CarLayer) return;
  const auto r = card->ref<CardScript>();
  if (std::find(AttechCardList.begin(), AttechCardList.end(), r) != AttechCardList.end()) return;
  AttechCardList.push_back(r);
  setBlocked(true);
}

void CardScript::onTriggerExit(platform::Collider& other) {
  CardScript* card = cardOf(other);
  if (!card) return;
  const auto r = card->ref<CardScript>();
  auto it = std::find(AttechCardList.begin(), AttechCardList.end(), r);
  // A card that was not blocking, such as one of a lower row, must not reach setBlocked when it
  // leaves.
  if (it == AttechCardList.end()) return;
  AttechCardList.erase(it);
  if (AttechCardList.empty()) setBlocked(false);
}

void CardScript::OnCardClicked(bool isPlayer) {
  // Two players on one screen: a tap in the right side's turn is the right side's play.
  const bool rightTap = isPlayer && !GameManagement::UserTurn && MatchSeats::RightTapTurn;
  if (rightTap) {
    // Spent before the event goes out, so a second tap in this turn falls to the UserTurn test
    // below and is dropped.
    MatchSeats::RightTapTurn = false;
    isPlayer = false;
  } else if (isPlayer) {
    if (!GameManagement::UserTurn) return;
    GameManagement::UserTurn = false;
  }
  if (auto* board = CardGenerator::Instance.get()) {
    if ((isPlayer || rightTap) && CardGenerator::PlayerPlayed.subscriberCount() > 0)
      CardGenerator::PlayerPlayed.raise(board->positionOf(node()), CardId);
    board->RaiseUseCardEvent(uniqueID, isPlayer);
  }
  ScaleDownButton();
}

void CardScript::PowerCheck(const std::string& id, bool IsPlayer) {
  auto& log = engine().log();
  log.info(fmt::format("PowerCheck called. IsPlayer: {}, Passed ID: {}, Unique ID: {}", IsPlayer ? "True" : "False",
                       id, uniqueID));
  log.info("click on card");
  auto* board = CardGenerator::Instance.get();
  if (id != uniqueID) {
    log.warning("IDs do not match. No action taken.");
  } else {
    VibrationController::TriggerWarning();
    log.info("IDs match. Executing PowerCheck logic...");
    if (auto* t = MatchTower::of(!IsPlayer)) t->playCard(CardId);
    // From here setBlocked does nothing, so a blocker leaving during the shrink cannot switch the
    // button on again.
    played_ = true;
    if (board) {
      const auto mine = CardBtn;
      std::erase_if(board->cardButtons, [&mine](const platform::Ref<platform::UiButton>& b) { return b == mine; });
    }
    if (auto* b = CardBtn.get()) b->removeAllTapHandlers();
    const platform::NodeRef self = node().ref();
    platform::World* w = &world();
    // Captures the node's handle, not the card: ScaleDownButton's slower tween destroys the same
    // node, and whichever ends second finds it gone.
    engine().tweens().scaleTo(self, 0.0f, 0.2f).onComplete([self, w] {
      if (auto* n = self.get()) w->destroy(*n);
    });
    if (auto* timer = TurnManager::Instance.get()) timer->StopTurnTimer();
  }
  // Tested after the played card has left cardButtons, so the last card of a set, whichever side
  // played it, brings the next set.
  if (board && board->cardButtons.empty()) {
    log.info("Enemy's card buttons are empty");
    board->NextCardSet(false);
  }
}

void CardScript::ScaleDownButton() {
  auto* b = CardBtn.get();
  if (!b) return;
  b->setInteractable(false);
  const platform::NodeRef self = node().ref();
  platform::World* w = &world();
  engine().tweens().scaleTo(b->node().ref(), 0.0f, 0.5f).onComplete([self, w] {
    if (auto* n = self.get()) w->destroy(*n);
  });
}

}  // namespace game
