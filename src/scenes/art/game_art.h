// Every picture the game shows, registered by name into the engine's image library. The
// program calls this once at start-up, before the first frame is drawn.
#pragma once

namespace platform {
class ImageLibrary;
}

namespace scenes {

void registerGameArt(platform::ImageLibrary& library);

}  // namespace scenes
