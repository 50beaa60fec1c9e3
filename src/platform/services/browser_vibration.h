// The phone's vibration in the browser build: `navigator.vibrate`, where the browser has it,
// with a short pattern for each kind of haptic. Elsewhere (the desktop, the tests under node)
// there is none.
#pragma once

#include "platform/services/haptics.h"

namespace platform {

using VibrateCall = void (*)(HapticKind kind);

// The page's vibration, or nullptr in a build without one.
VibrateCall browserVibration();

}  // namespace platform
