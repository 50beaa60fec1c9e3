// Every settings change refreshes the home screen's on/off marks; the sound manager and
// the vibration controller share this one way to reach it.
#pragma once

namespace game {

// Calls UpdateSoundIcons() on the live home screen, if there is one.
void refreshHomeSoundIcons();

}  // namespace game
