// The one palette of the game: the player's side cool, the enemy's warm, neutral stone
// and sky around them. Templates and the renderer take their colours from here.
#pragma once

#include "platform/core/math.h"

namespace scenes::palette {

using platform::Color;

inline const Color kSkyTop = Color::rgb(72, 142, 214);
inline const Color kSkyBottom = Color::rgb(178, 222, 246);
inline const Color kGround = Color::rgb(98, 160, 72);
inline const Color kGroundDark = Color::rgb(66, 112, 52);
inline const Color kOutline = Color::rgb(28, 32, 48);

inline const Color kPlayer = Color::rgb(52, 136, 232);       // player's floors, cards, bar
inline const Color kPlayerLight = Color::rgb(140, 200, 255);
inline const Color kPlayerDark = Color::rgb(26, 74, 150);
inline const Color kEnemy = Color::rgb(232, 86, 52);         // enemy's floors, cards, bar
inline const Color kEnemyLight = Color::rgb(255, 170, 120);
inline const Color kEnemyDark = Color::rgb(150, 44, 28);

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
