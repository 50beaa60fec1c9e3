// Plays a replay at real time times a speed: each call runs as many of the recording's fixed
// frames as the time owes (a bounded number a call, so a stall cannot freeze the window),
// and reports the outcome once when the playback ends. A replay that matched to its result
// runs on after it, so that its result screen shows as it did in the match.
#pragma once

#include "app/replay/replay_session.h"
#include "app/window/fixed_frame_pacer.h"

#include <functional>

namespace app {

class ReplayPacer {
 public:
  static constexpr int kMostFramesACall = 240;

  ReplayPacer(ReplayPlayback& playback, double speed, std::function<void(const ReplayOutcome&)> onEnd)
      : playback_(playback), pacer_(playback.frameTime(), speed, kMostFramesACall), onEnd_(std::move(onEnd)) {}

  void advance(double realSeconds);
  // The speed of the frames from now on; the recording's frames stay what they are.
  void setSpeed(double speed) { pacer_.setSpeed(speed); }
  [[nodiscard]] bool ended() const { return told_; }

 private:
  ReplayPlayback& playback_;
  FixedFramePacer pacer_;
  std::function<void(const ReplayOutcome&)> onEnd_;
  bool told_ = false;
};

}  // namespace app
