// The turn timer: a countdown of `turnTime` seconds shown in `timerText`; when it runs out
// the turn passes to the other side without a card. The last seconds are shown in
// `warningColor` with a pulse, and `timeUpNotice` says so on screen when the turn runs out.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <string>

namespace platform {
class UiText;
}

namespace game {

class TurnManager : public platform::Component {
 public:
  static inline const platform::StaticRef<TurnManager> Instance;

  float turnTime = 20;                     // seconds
  platform::Ref<platform::UiText> timerText;  // may be missing: the timer then runs unseen
  float warningSeconds = 5;
  platform::Color normalColor{1, 1, 1, 1};
  platform::Color warningColor{1, 0, 0, 1};
  platform::NodeRef timeUpNotice;  // may be missing
  float timeUpNoticeSeconds = 1.5f;

  void onStart() override;

  void StartTurnTimer();
  void StopTurnTimer();
  platform::Routine TurnTimer();
  void UpdateTimerUI(const std::string& timeText);
  void TimeUp();
  // The timer's colour and pulse for `remaining` seconds left (none left: at rest).
  void ShowUrgency(float remaining);

  [[nodiscard]] bool timerRunning() const { return !countdown_.isNull() && isRoutineRunning(countdown_); }

 private:
  platform::Routine HideTimeUpNotice();
  platform::RoutineHandle countdown_{};
  platform::RoutineHandle notice_{};
};

}  // namespace game
