// The turn timer: a countdown of `turnTime` seconds shown in `timerText`; when it runs out
// the turn passes to the other side without a card.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <string>

namespace platform {
class UiText;
}

namespace game {

class TurnManager : public platform::Component {
 public:
  static inline platform::StaticRef<TurnManager> Instance;

  float turnTime = 20;                     // seconds
  platform::Ref<platform::UiText> timerText;  // may be missing: the timer then runs unseen

  void onStart() override;

  void StartTurnTimer();
  void StopTurnTimer();
  platform::Routine TurnTimer();
  void UpdateTimerUI(const std::string& timeText);
  void TimeUp();

  [[nodiscard]] bool timerRunning() const { return !countdown_.isNull() && isRoutineRunning(countdown_); }

 private:
  platform::RoutineHandle countdown_{};
};

}  // namespace game
