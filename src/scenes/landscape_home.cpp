#include "scenes/landscape_home.h"

#include "scenes/screen_edges.h"

namespace scenes {

namespace {
using platform::Vec2;
using landscape_anchor::kMiddle;
using landscape_anchor::kTopRight;
constexpr float kSceneX = -480, kButtonsX = 480;  // the two halves' middles
}  // namespace

void arrangeHomeInLandscape(platform::Node& canvas) {
  placeInLandscape(canvas, {
      {"HeroPicture", kMiddle, {kSceneX, 250}},
      {"Portal", kMiddle, {kSceneX + 100, -230}},
      {"PlayerFigure", kMiddle, {kSceneX - 280, -250}},
      {"BattleNumber", kMiddle, {kButtonsX, 370}},
      {"PlayBtn", kMiddle, {kButtonsX, 200}},
      {"CardUpgrade", kMiddle, {kButtonsX - 200, 20}},
      {"TwoPlayersBtn", kMiddle, {kButtonsX + 210, 20}},
      {"DifficultyBtn", kMiddle, {kButtonsX + 362, 200}, Vec2{216, 144}},
      {"SettingsBtn", kMiddle, {kButtonsX, -170}},
      // The toggles' row with their words, as wide as in portrait, along the bottom of the
      // right half.
      {"SettingsPanel", kMiddle, {kButtonsX - 60, -395}},
      {"CoinIcon", kTopRight, {-330, -70}},
      {"CoinsSet", kTopRight, {-180, -70}},
  });
}

void arrangeUpgradeMenuInLandscape(platform::Node& menu) {
  // The cards' grid goes to six columns, the training's to three in its column.
  constexpr float kRightX = 590;
  // Left, under the note on what a level is: the cards in two rows, UPGRADE and its answer.
  // Right: the training, its note, and TRAIN and BACK at the foot.
  placeInLandscape(menu, {
      {"Frame", kMiddle, {0, -5}, Vec2{1880, 1050}},
      {"Title", kMiddle, {0, 470}},
      {"LevelNote", kMiddle, {0, 385}, Vec2{1400, 84}},
      {"Cards", kMiddle, {-355, 82}, Vec2{1150, 530}},
      {"UpgradeCardBtn", kMiddle, {-355, -265}},
      {"UpgradeAnswer", kMiddle, {-355, -400}, Vec2{1100, 90}},
      {"TrainingTitle", kMiddle, {kRightX, 300}},
      {"TrainingNote", kMiddle, {kRightX, 235}, Vec2{640, 84}, 36.0f},
      {"Training", kMiddle, {kRightX, -30}, Vec2{520, 436}},
      {"TrainBtn", kMiddle, {kRightX - 165, -440}},
      {"BackHome", kMiddle, {kRightX + 165, -440}},
  });
}

}  // namespace scenes
