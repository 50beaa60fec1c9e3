/*
 * Passes one library through every family in turn, with the card faces last, after the pictures
 * they look up by name.
 */
#include "scenes/art/game_art.h"

#include "scenes/art/art_families.h"

namespace scenes {

void registerGameArt(platform::ImageLibrary& library) {
  art::registerBoxArt(library);
  art::registerUnitArt(library);
  art::registerHeroArt(library);
  art::registerStrikeArt(library);
  art::registerEffectArt(library);
  art::registerSceneryArt(library);
  art::registerUiArt(library);
  art::registerHomeArt(library);
  art::registerCardArt(library);
}

}  // namespace scenes
