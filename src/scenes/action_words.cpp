#include "scenes/action_words.h"

#include <array>

namespace scenes {

namespace {
// Index: card id - 1. The boxes (1 to 6) and what the special cards send (7 to 13).
constexpr std::array<const char*, 13> kThings{"mortar",     "missile box", "laser",      "twin laser", "gear box",
                                              "flame box",  "robot",       "tesla coil", "laser tank", "attack drone",
                                              "bomber",     "shock wave",  "heal drone"};
constexpr int kHighestBox = 6;
}  // namespace

std::string actionWords(int cardId, bool isEnemy, bool addsFloor) {
  if (cardId < 1 || cardId > static_cast<int>(kThings.size())) return {};
  const std::string thing = kThings[cardId - 1];
  if (cardId > kHighestBox) return (isEnemy ? "Enemy sends a " : "You send a ") + thing;
  if (addsFloor) return (isEnemy ? "Enemy builds a " : "You build a ") + thing;
  return (isEnemy ? "Enemy's " : "Your ") + thing + " fires";
}

}  // namespace scenes
