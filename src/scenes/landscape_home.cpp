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
  placeInLandscape(menu, {
      {"Frame", kMiddle, {0, -5}, Vec2{1880, 1050}},
      {"Title", kMiddle, {0, 460}},
      {"Cards", kMiddle, {-430, -10}},
      {"UpgradeCardBtn", kMiddle, {kRightX, 330}},
      {"TrainingTitle", kMiddle, {kRightX, 205}},
      {"Training", kMiddle, {kRightX, -55}, Vec2{520, 436}},
      {"TrainBtn", kMiddle, {kRightX - 170, -400}},
      {"BackHome", kMiddle, {kRightX + 200, -400}},
  });
}

}  // namespace scenes
