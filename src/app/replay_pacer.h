// Plays a replay at real time times a speed: each call runs as many of the recording's fixed
// frames as the time owes (a bounded number a call, so a stall cannot freeze the window),
// and reports the outcome once when the playback ends.
#pragma once

#include "app/replay_session.h"

#include <functional>

namespace app {

class ReplayPacer {
 public:
  static constexpr int kMostFramesACall = 240;

  ReplayPacer(ReplayPlayback& playback, double speed, std::function<void(const ReplayOutcome&)> onEnd)
      : playback_(playback), speed_(speed), onEnd_(std::move(onEnd)) {}

  void advance(double realSeconds);
  [[nodiscard]] bool ended() const { return told_; }

 private:
  ReplayPlayback& playback_;
  double speed_;
  std::function<void(const ReplayOutcome&)> onEnd_;
  double owed_ = 0;
  bool told_ = false;
};

}  // namespace app
