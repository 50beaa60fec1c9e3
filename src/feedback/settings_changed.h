// Raised after every change of a sound, music or vibration setting; the home screen
// subscribes to refresh its on/off marks.
#pragma once

#include "platform/core/statics.h"

namespace game {

inline const platform::StaticEvent<> SettingsChanged;

}  // namespace game
