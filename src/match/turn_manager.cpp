#include "match/turn_manager.h"

#include "match/card_generator.h"
#include "match/game_management.h"
#include "match/match_stats.h"
#include "match/turn_hand_over.h"
#include "platform/core/countdown.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_text.h"

#include <cmath>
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
  ShowUrgency(0);
}

platform::Routine TurnManager::TurnTimer() {
  const platform::Clock& clock = engine().clock();
  const platform::Countdown turn(clock, turnTime);
  for (;;) {
    if (turn.done(clock)) {
      // This routine is ending by itself: forget it first, so that the turn opened by
      // TimeUp does not stop the countdown it has just started.
      countdown_ = {};
      TimeUp();
      co_return;
    }
    const auto remaining = static_cast<float>(turn.remaining(clock));
    UpdateTimerUI(std::to_string(static_cast<int>(remaining)));
    ShowUrgency(remaining);
    co_await platform::WaitFrame{};
  }
}

void TurnManager::UpdateTimerUI(const std::string& timeText) {
  if (auto* t = timerText.get()) t->setText(timeText);
}

void TurnManager::ShowUrgency(float remaining) {
  auto* t = timerText.get();
  if (!t) return;
  const bool urgent = remaining > 0 && remaining <= warningSeconds;
  t->setColor(urgent ? warningColor : normalColor);
  // One beat a second, largest as the shown number changes.
  const float beat = remaining - std::floor(remaining);
  // At 3.9 seconds left beat is 0.9 and the scale 1.2025; at 3.1 the scale is 1.0025, so the text
  // shrinks until the number changes.
  const float scale = urgent ? 1.0f + 0.25f * beat * beat : 1.0f;
  t->node().setLocalScale({scale, scale, 1});
}

platform::Routine TurnManager::HideTimeUpNotice() {
  co_await platform::WaitSeconds{timeUpNoticeSeconds};
  if (auto* n = timeUpNotice.get()) n->setActive(false);
  notice_ = {};
}

void TurnManager::TimeUp() {
  engine().log().info("Time's up!");
  if (auto* n = timeUpNotice.get()) {
    n->setActive(true);
    if (!notice_.isNull()) stopRoutine(notice_);
    notice_ = startRoutine(HideTimeUpNotice());
  }
  StopTurnTimer();
  // The flag still names the side whose turn ran out: only a played card or the next turn
  // changes it.
  MatchStatsRecorder::turnTimedOut(!GameManagement::UserTurn);
  TurnHandOver::passTurn(!GameManagement::UserTurn, HandOverKind::TimeUp);
}

}  // namespace game
