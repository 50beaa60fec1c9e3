#include "platform/services/browser_vibration.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

// Milliseconds on, off, on...: a tick for a selection, a tap to a thud for the impacts, and a
// rhythm a player can tell apart for success, warning and failure.
EM_JS(void, vibratePattern, (int kind), {
  if (typeof navigator === 'undefined' || typeof navigator.vibrate !== 'function') return;
  const patterns = [[8], [20, 60, 30], [30, 80, 30], [60, 50, 60, 50, 60], [12], [25], [45]];
  try {
    navigator.vibrate(patterns[kind] || [15]);
  } catch (e) {
    // A page without permission to vibrate (in a frame, say) simply does not.
  }
});

void vibrate(HapticKind kind) { vibratePattern(static_cast<int>(kind)); }

}  // namespace

VibrateCall browserVibration() { return &vibrate; }

#else

VibrateCall browserVibration() { return nullptr; }

#endif

}  // namespace platform
