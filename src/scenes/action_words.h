// The words the turn banner shows while a card's action runs ("Your mortar fires"), and the
// font size that keeps them inside the banner's plate.
#pragma once

#include <string>

namespace scenes {

inline constexpr float kActionCaptionSize = 40;  // the caption's font size for short words

// Empty for a card id that does nothing.
std::string actionWords(int cardId, bool isEnemy, bool addsFloor);
// The same words with the side named ("Left builds a mortar"), for two players on one screen.
std::string sideActionWords(int cardId, const std::string& side, bool addsFloor);

inline constexpr float kBannerWidth = 620;  // the portrait banner, which the room below was measured on

// kActionCaptionSize, or smaller for words too long to fit between the banner's emblems at it;
// a wider banner (landscape) holds more characters at full size.
float actionCaptionSize(const std::string& words, float bannerWidth = kBannerWidth);

}  // namespace scenes
