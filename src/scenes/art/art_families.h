// One registration per family of pictures; registerGameArt (game_art.h) calls them all.
// A new picture is a drawing function in its family's file and one add() line there.
#pragma once

namespace platform {
class ImageLibrary;
}

namespace scenes::art {

void registerBoxArt(platform::ImageLibrary& library);      // floor boxes, their parts and shots
void registerUnitArt(platform::ImageLibrary& library);     // ground units
void registerHeroArt(platform::ImageLibrary& library);
void registerStrikeArt(platform::ImageLibrary& library);   // drones, bomber, shock
void registerEffectArt(platform::ImageLibrary& library);   // explosions, sparks, glows
void registerSceneryArt(platform::ImageLibrary& library);  // sky and ground
void registerUiArt(platform::ImageLibrary& library);
void registerHomeArt(platform::ImageLibrary& library);   // the upgrade menu's stars, frame, sign
// Card faces stamp the pictures of what the cards do, looked up by name when drawn.
void registerCardArt(platform::ImageLibrary& library);

}  // namespace scenes::art
