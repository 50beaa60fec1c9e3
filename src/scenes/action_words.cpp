#include "scenes/action_words.h"

#include <array>

namespace scenes {

namespace {
// Index: card id - 1. The boxes (1 to 6) and what the special cards send (7 to 13).
constexpr std::array<const char*, 13> kThings{"mortar",     "missile box", "laser",      "twin laser", "gear box",
                                              "flame box",  "robot",       "tesla coil", "laser tank", "attack drone",
                                              "bomber",     "shock wave",  "heal drone"};
constexpr int kHighestBox = 6;
// Between the banner's emblems there is room for this many characters at kActionCaptionSize
// (measured on the rendered banner: "You send a shock wave", 21 characters, filled it edge to
// edge at 40 with no margin).
constexpr float kCharactersAtFullSize = 16;

std::string article(const std::string& thing) { return thing.find_first_of("aeiou") == 0 ? "an " : "a "; }
}  // namespace

std::string actionWords(int cardId, bool isEnemy, bool addsFloor) {
  if (cardId < 1 || cardId > static_cast<int>(kThings.size())) return {};
  const std::string thing = kThings[cardId - 1];
  if (cardId > kHighestBox) return std::string(isEnemy ? "Enemy sends " : "You send ") + article(thing) + thing;
  if (addsFloor) return std::string(isEnemy ? "Enemy builds " : "You build ") + article(thing) + thing;
  return (isEnemy ? "Enemy's " : "Your ") + thing + " fires";
}

std::string sideActionWords(int cardId, const std::string& side, bool addsFloor) {
  if (cardId < 1 || cardId > static_cast<int>(kThings.size())) return {};
  const std::string thing = kThings[cardId - 1];
  if (cardId > kHighestBox) return side + " sends " + article(thing) + thing;
  if (addsFloor) return side + " builds " + article(thing) + thing;
  return side + "'s " + thing + " fires";
}

float actionCaptionSize(const std::string& words, float bannerWidth) {
  const auto length = static_cast<float>(words.size());
  const float room = kCharactersAtFullSize * bannerWidth / kBannerWidth;
  return length <= room ? kActionCaptionSize : kActionCaptionSize * room / length;
}

}  // namespace scenes
