#include "match/turn_manager.h"

#include "match/card_generator.h"
#include "match/game_management.h"
#include "match/turn_hand_over.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_text.h"

#include <string>

namespace game {

void TurnManager::onStart() {
  Instance = ref<TurnManager>();
  StopTurnTimer();
}

void TurnManager::StartTurnTimer() {
  StopTurnTimer();
  countdown_ = startRoutine(TurnTimer());
}

void TurnManager::StopTurnTimer() {
  if (!countdown_.isNull()) {
    stopRoutine(countdown_);
    countdown_ = {};
  }
  UpdateTimerUI("");
}

platform::Routine TurnManager::TurnTimer() {
  float remaining = turnTime;
  for (;;) {
    if (remaining <= 0) {
      // This routine is ending by itself: forget it first, so that the turn opened by
      // TimeUp does not stop the countdown it has just started.
      countdown_ = {};
      TimeUp();
      co_return;
    }
    remaining -= engine().clock().frameTime();
    UpdateTimerUI(std::to_string(static_cast<int>(remaining)));
    co_await platform::WaitFrame{};
  }
}

void TurnManager::UpdateTimerUI(const std::string& timeText) {
  if (auto* t = timerText.get()) t->setText(timeText);
}

void TurnManager::TimeUp() {
  engine().log().info("Time's up!");
  StopTurnTimer();
  TurnHandOver::passTurn(!GameManagement::UserTurn, HandOverKind::TimeUp);
}

}  // namespace game
