// The words the turn banner shows while a card's action runs ("Your mortar fires"), kept
// short enough for the banner at its action size.
#pragma once

#include <string>

namespace scenes {

inline constexpr float kActionCaptionSize = 40;  // the caption's font size for these words

// Empty for a card id that does nothing.
std::string actionWords(int cardId, bool isEnemy, bool addsFloor);

}  // namespace scenes
