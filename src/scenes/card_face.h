// A card face as the battle's board draws it: the card's picture with its number in the
// middle, in bold outlined text that shrinks with the face. The unlock panel and the upgrade
// menu show their cards this way, so a card looks the same everywhere.
#pragma once

#include "platform/core/math.h"

#include <string>

namespace platform {
class Node;
class World;
class UiText;
}  // namespace platform

namespace scenes {

// The picture name of a card id's face.
std::string cardFaceSprite(int cardId);

// Adds the number text over `face` (a node with a layout rectangle and the face image). The
// text shrinks to fit its band; a face drawn smaller than the board's asks for a larger
// font, so that its number fills the band as on the board.
platform::UiText& addCardFaceNumber(platform::World& world, platform::Node& face, float fontSize = 96);

}  // namespace scenes
