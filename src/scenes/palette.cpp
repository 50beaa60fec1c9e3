/*
 * Switches the six side colours together with a flag that picture names and currentSides read, so
 * colours and art stay on the same set.
 */
#include "scenes/palette.h"

#include "platform/engine/engine.h"

#include <cmath>

namespace scenes::palette {

namespace {
const platform::StaticValue<bool> colourBlind{false};
}  // namespace

void useSides(const SideColours& sides) {
  kPlayer = sides.player;
  kPlayerLight = sides.playerLight;
  kPlayerDark = sides.playerDark;
  kEnemy = sides.enemy;
  kEnemyLight = sides.enemyLight;
  kEnemyDark = sides.enemyDark;
  // Compared by address, not by value: a copy of the colour-blind set would change the colours but
  // leave the flag false.
  colourBlind = &sides == &kColourBlindSides;
}

const SideColours& currentSides() { return colourBlind ? kColourBlindSides : kStandardSides; }

void useStoredSides() {
  platform::Engine* engine = platform::Engine::current();
  useSides(engine && engine->store().getInt(kColourBlindKey, 0) == 1 ? kColourBlindSides : kStandardSides);
}

std::string sidePicture(const std::string& name) { return sidePicture(name, colourBlind); }

std::string sidePicture(const std::string& name, bool blind) { return blind ? name + "-cb" : name; }

float lightness(Color c) {
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  const float y = 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  // White has y = 1 and gives 116 - 16 = 100; the straight line near black meets the curve at
  // about 8 and gives 0 for black.
  return y > 0.008856f ? 116 * std::cbrt(y) - 16 : 903.3f * y;
}

}  // namespace scenes::palette
