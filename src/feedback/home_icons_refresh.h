// Settings changes refresh the home screen's on/off marks. The home screen lives in
// another folder that may be built without it (tools, some tests); this keeps that
// dependency in one place.
#pragma once

namespace game {

// Calls UpdateSoundIcons() on the live home screen, if there is one.
void refreshHomeSoundIcons();

}  // namespace game
