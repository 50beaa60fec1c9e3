#include "app/window/replay_pacer.h"

#include "platform/engine/engine.h"

namespace app {

void ReplayPacer::advance(double realSeconds) {
  const int frames = pacer_.take(realSeconds);
  if (told_) {
    // A match that came to its recorded result goes on as it did: the result screen scales
    // in and stays. One that differed stops where it differed.
    if (playback_.outcome().status == ReplayOutcome::Status::Matches)
      for (int n = frames; n > 0; --n) playback_.engine().frame(playback_.frameTime());
    return;
  }
  for (int n = frames; n > 0 && !playback_.done(); --n) playback_.step();
  if (playback_.done()) {
    told_ = true;
    if (onEnd_) onEnd_(playback_.outcome());
  }
}

}  // namespace app
