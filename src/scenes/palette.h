// The one palette of the game: the player's side cool, the enemy's warm, neutral stone
// and sky around them. Templates and the renderer take their colours from here.
//
// The side colours come in two sets, the standard blue and red and, for red-green colour
// blindness, blue and orange; in both, the enemy's colours are clearly lighter than the
// player's, so the sides differ in greyscale too. The set is a stored setting, applied
// before each scene is built (useStoredSides), so the side colours below are the current
// set's, not constants.
#pragma once

#include "platform/core/math.h"
#include "platform/core/statics.h"

#include <string>

namespace scenes::palette {

using platform::Color;

struct SideColours {
  Color player, playerLight, playerDark;
  Color enemy, enemyLight, enemyDark;
};

inline const SideColours kStandardSides{Color::rgb(30, 84, 196),  Color::rgb(80, 130, 225),  Color::rgb(16, 46, 112),
                                        Color::rgb(240, 96, 72),  Color::rgb(255, 170, 140), Color::rgb(176, 54, 34)};
inline const SideColours kColourBlindSides{Color::rgb(20, 94, 190),  Color::rgb(104, 160, 232), Color::rgb(12, 52, 120),
                                           Color::rgb(240, 160, 20), Color::rgb(255, 214, 120), Color::rgb(170, 100, 0)};

// The stored setting: 1 chooses the colour-blind set.
inline const std::string kColourBlindKey = "colorblindprefs";

// The current set's side colours, kept per engine (each match its own setting).
inline const platform::StaticValue<Color> kPlayer{kStandardSides.player};  // player's floors, cards, bar
inline const platform::StaticValue<Color> kPlayerLight{kStandardSides.playerLight};
inline const platform::StaticValue<Color> kPlayerDark{kStandardSides.playerDark};
inline const platform::StaticValue<Color> kEnemy{kStandardSides.enemy};  // enemy's floors, cards, bar
inline const platform::StaticValue<Color> kEnemyLight{kStandardSides.enemyLight};
inline const platform::StaticValue<Color> kEnemyDark{kStandardSides.enemyDark};

void useSides(const SideColours& sides);
[[nodiscard]] const SideColours& currentSides();
// The set that the store chooses (the standard one without an engine).
void useStoredSides();
// A picture whose side colours are drawn in: its name for the current set.
[[nodiscard]] std::string sidePicture(const std::string& name);
// The same picture's name for a given set; the art registers both.
[[nodiscard]] std::string sidePicture(const std::string& name, bool colourBlind);
// Where a colour lies between black (0) and white (100), as the eye sees it (CIE L*).
[[nodiscard]] float lightness(Color c);

inline const Color kSkyTop = Color::rgb(72, 142, 214);
inline const Color kSkyBottom = Color::rgb(178, 222, 246);
inline const Color kGround = Color::rgb(98, 160, 72);
inline const Color kGroundDark = Color::rgb(66, 112, 52);
inline const Color kOutline = Color::rgb(28, 32, 48);


inline const Color kMetal = Color::rgb(150, 160, 176);
inline const Color kMetalDark = Color::rgb(84, 92, 108);
inline const Color kGold = Color::rgb(255, 200, 60);
inline const Color kHealthGood = Color::rgb(96, 220, 96);
inline const Color kHealthLow = Color::rgb(240, 64, 64);
inline const Color kPanel = Color::rgb(40, 46, 72, 235);
inline const Color kPanelLight = Color::rgb(70, 80, 120);
inline const Color kText = Color::rgb(255, 255, 255);
inline const Color kTextDark = Color::rgb(30, 30, 40);
inline const Color kDamage = Color::rgb(255, 64, 48);
inline const Color kHeal = Color::rgb(80, 240, 120);
inline const Color kLaser = Color::rgb(255, 60, 200);
inline const Color kElectric = Color::rgb(120, 230, 255);
inline const Color kFire = Color::rgb(255, 140, 30);

}  // namespace scenes::palette
