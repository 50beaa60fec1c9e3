#include "scenes/landscape_home.h"

#include "scenes/screen_edges.h"

namespace scenes {

namespace {
using platform::Vec2;
const Vec2 kMiddle{0.5f, 0.5f}, kTopRight{1, 1};
constexpr float kSceneX = -480, kButtonsX = 480;  // the two halves' middles
}  // namespace

void arrangeHomeInLandscape(platform::Node& canvas) {
  placeInLandscape(canvas, {
      {"HeroPicture", kMiddle, {kSceneX, 250}},
      {"Portal", kMiddle, {kSceneX + 100, -230}},
      {"PlayerFigure", kMiddle, {kSceneX - 280, -250}},
      {"BattleNumber", kMiddle, {kButtonsX, 390}},
      {"PlayBtn", kMiddle, {kButtonsX, 160}},
      {"CardUpgrade", kMiddle, {kButtonsX, -50}},
      {"SettingsBtn", kMiddle, {kButtonsX, -250}},
      // The toggles' row, as wide as in portrait, along the bottom of the right half.
      {"SettingsPanel", kMiddle, {kButtonsX - 60, -425}},
      {"CoinIcon", kTopRight, {-330, -70}},
      {"CoinsSet", kTopRight, {-180, -70}},
  });
}

void arrangeUpgradeMenuInLandscape(platform::Node& menu) {
  // The cards' grid keeps its five columns; the training's goes to three in its column.
  constexpr float kRightX = 520;
  // The note on what a level is spans both columns under the title; the answer to an UPGRADE
  // tap and the training's note go under their own headings in the right column.
  placeInLandscape(menu, {
      {"Frame", kMiddle, {0, -5}, Vec2{1880, 1050}},
      {"Title", kMiddle, {0, 470}},
      {"LevelNote", kMiddle, {0, 385}, Vec2{1400, 84}},
      {"Cards", kMiddle, {-430, -55}},
      {"UpgradeCardBtn", kMiddle, {kRightX, 270}},
      {"UpgradeAnswer", kMiddle, {kRightX, 160}, Vec2{800, 90}},
      {"TrainingTitle", kMiddle, {kRightX, 80}},
      {"TrainingNote", kMiddle, {kRightX, 35}, Vec2{800, 44}},
      {"Training", kMiddle, {kRightX, -180}, Vec2{520, 436}},
      {"TrainBtn", kMiddle, {kRightX - 170, -435}},
      {"BackHome", kMiddle, {kRightX + 200, -435}},
  });
}

}  // namespace scenes
