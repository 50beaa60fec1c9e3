#include "app/replay_pacer.h"

namespace app {

void ReplayPacer::advance(double realSeconds) {
  if (told_) return;
  owed_ += realSeconds * speed_;
  const double step = playback_.frameTime();
  for (int frames = 0; owed_ >= step && frames < kMostFramesACall && !playback_.done(); ++frames) {
    owed_ -= step;
    playback_.step();
  }
  // What a slow machine could not play in this call is not carried on for ever.
  if (owed_ > step * kMostFramesACall) owed_ = step * kMostFramesACall;
  if (playback_.done()) {
    told_ = true;
    if (onEnd_) onEnd_(playback_.outcome());
  }
}

}  // namespace app
