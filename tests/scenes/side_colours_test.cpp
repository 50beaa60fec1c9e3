// The two sides stay apart without their colours: in both palettes the side colours differ
// in lightness (so greyscale tells them apart), each side has its own shapes, and the
// stored setting picks the palette a battle is built in.
#include "game_fixture.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/image_library.h"
#include "platform/draw/sprite.h"
#include "platform/ui/ui_image.h"
#include "scenes/palette.h"
#include "towers/common_details_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace game::testing {
namespace {

namespace palette = scenes::palette;

// CIE L* apart: about a fifth of the way from black to white, which reads as two clearly
// different greys.
constexpr float kLightnessApart = 20;

TEST(SideColours, BothPalettesTellTheSidesApartInGreyscale) {
  using Pick = platform::Color (*)(const palette::SideColours&);
  struct Pair {
    const char* name;
    Pick player;
    Pick enemy;
  };
  const Pair pairs[] = {
      {"floors and bars", [](const palette::SideColours& s) { return s.player; },
       [](const palette::SideColours& s) { return s.enemy; }},
      {"cards and heroes", [](const palette::SideColours& s) { return s.playerLight; },
       [](const palette::SideColours& s) { return s.enemyLight; }},
      {"banner bands", [](const palette::SideColours& s) { return s.playerDark; },
       [](const palette::SideColours& s) { return s.enemyDark; }},
  };
  for (const auto* set : {&palette::kStandardSides, &palette::kColourBlindSides}) {
    for (const Pair& p : pairs) {
      const float player = palette::lightness(p.player(*set));
      const float enemy = palette::lightness(p.enemy(*set));
      EXPECT_GE(std::abs(enemy - player), kLightnessApart)
          << (set == &palette::kStandardSides ? "standard " : "colour-blind ") << p.name << ": " << player << " vs "
          << enemy;
    }
  }
  // The colour-blind enemy is orange: far more green in it than the standard red has.
  EXPECT_GT(palette::kColourBlindSides.enemy.g, palette::kStandardSides.enemy.g + 0.15f);
  EXPECT_GT(palette::kColourBlindSides.player.b, palette::kColourBlindSides.player.r + 0.3f) << "and the player blue";
}

TEST(SideColours, LightnessOfKnownColours) {
  EXPECT_NEAR(palette::lightness({0, 0, 0, 1}), 0, 0.01);
  EXPECT_NEAR(palette::lightness({1, 1, 1, 1}), 100, 0.01);
  EXPECT_NEAR(palette::lightness(platform::Color::rgb(119, 119, 119)), 50, 0.5);
}

class SideColoursBattleTest : public GameFixture {};

TEST_F(SideColoursBattleTest, TheStoredSettingPicksThePaletteAndTheShapesStay) {
  for (bool blind : {true, false}) {
    SCOPED_TRACE(blind ? "colour-blind" : "standard");
    const palette::SideColours& sides = blind ? palette::kColourBlindSides : palette::kStandardSides;
    store().setInt(palette::kColourBlindKey, blind ? 1 : 0);
    loadBattle(1);
    runFor(3);  // both towers built
    int floors = 0;
    for (auto* box : world().findComponents<CommonDetailsBox>()) {
      const bool enemy = box->node().tag() == "Enemy";
      EXPECT_EQ(box->objm1->color, enemy ? sides.enemy : sides.player);
      const auto* trim = box->node().findChild("Trim")->get<platform::Sprite>();
      EXPECT_EQ(trim->image, enemy ? "box/trim-enemy" : "box/trim-player");
      ++floors;
    }
    EXPECT_GT(floors, 0);
    for (const auto* image : {CardGenerator::Instance->SetTurnImg.get(), world().find("DialFace")->get<platform::UiImage>()}) {
      const std::string& sprite = image->sprite();
      EXPECT_EQ(sprite.ends_with("-cb"), blind) << sprite;
      EXPECT_TRUE(engine().images().contains(sprite)) << sprite;
    }
  }
}

}  // namespace
}  // namespace game::testing
