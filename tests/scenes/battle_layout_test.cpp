// The battle at the window shapes the game supports: after the towers are built and the
// first turn has opened, every drawn part of every floor and both heroes lies on screen,
// under none of the HUD's elements (the towers' totals among them), not under the hint the
// player is reading and not under the card board (below the towers on a portrait window,
// beside them on a landscape one).
#include "game_fixture.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/camera.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "match/first_match_hints.h"
#include "towers/common_details_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {
namespace {

struct Shape {
  const char* name;
  platform::Vec2 screen;
};

struct ScreenBox {
  platform::Vec2 min{1e9f, 1e9f};
  platform::Vec2 max{-1e9f, -1e9f};
  void add(platform::Vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

class BattleLayoutTest : public GameFixture, public ::testing::WithParamInterface<std::tuple<Shape, int>> {
 protected:
  platform::Vec2 screen() const { return std::get<0>(GetParam()).screen; }

  ScreenBox uiBox(const char* name) {
    platform::Node* node = world().find(name);
    EXPECT_NE(node, nullptr) << name;
    ScreenBox box;
    if (!node) return box;
    // Through the node's own canvas, which fits a landscape window by its landscape reference.
    const platform::Canvas* canvas = platform::rootCanvasOf(*node);
    const platform::Vec2 reference = canvas ? canvas->referenceFor(screen()) : platform::kReferenceSize;
    for (const auto& c : node->get<platform::UiRect>()->worldCorners())
      box.add(platform::canvasToScreen({c.x, c.y}, screen(), reference));
    return box;
  }
  ScreenBox worldBox(const platform::Node& node, const std::vector<platform::Vec3>& localCorners) {
    const platform::Camera* camera = platform::Camera::main(world());
    ScreenBox box;
    for (const auto& c : localCorners)
      box.add(camera->worldToScreen(platform::Vec3(node.worldMatrix() * platform::Vec4(c, 1)), screen()));
    return box;
  }
};

TEST_P(BattleLayoutTest, TowersAndHeroesShowWholeBetweenTheHudAndTheBoard) {
  const auto& [shape, level] = GetParam();
  engine().setScreenSize(shape.screen);
  // A player's first battle: its lesson during the spin, then the board's first hint at the
  // player's first turn; held on screen here until the framing has made room for it.
  FirstMatchHints::Allowed = true;
  loadBattle(level);
  world().findComponent<FirstMatchHints>()->hintSeconds = 1000;
  // The first turn opens once the arrow has stopped (14 to 20 s): the banner is up, the
  // towers are built; the framing eases to make room for the hint within a second or two.
  const platform::Node* banner = world().find("BattleCanvas")->findChild("TurnBanner");
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(runUntil([&] { return banner->activeInHierarchy(); }, 25));
  runFor(3.0);
  ASSERT_TRUE(world().find("HintStrip")->activeInHierarchy()) << "a hint shows";

  std::vector<std::pair<std::string, ScreenBox>> covers;
  for (const char* name : {"CombinedHealthBar", "PlayerTotalHealth", "EnemyTotalHealth", "LevelSet", "PauseBtn",
                           "TurnBanner", "TimerText", "CardPanel", "HintStrip"})
    covers.push_back({name, uiBox(name)});
  // The towers' totals are on the screen, each on its own side of it.
  const ScreenBox playerTotal = uiBox("PlayerTotalHealth");
  const ScreenBox enemyTotal = uiBox("EnemyTotalHealth");
  EXPECT_LT(playerTotal.max.x, enemyTotal.min.x);
  for (const ScreenBox& box : {playerTotal, enemyTotal}) {
    EXPECT_GE(box.min.x, 0);
    EXPECT_LE(box.max.x, shape.screen.x);
    EXPECT_GE(box.min.y, 0);
  }
  const ScreenBox hint = uiBox("HintStrip"), board = uiBox("CardPanel");
  EXPECT_FALSE(hint.min.x < board.max.x && board.min.x < hint.max.x && hint.min.y < board.max.y &&
               board.min.y < hint.max.y)
      << "the hint lies over the cards";
  EXPECT_GE(hint.min.x, 0);
  EXPECT_LE(hint.max.x, shape.screen.x);

  // Everything drawn of a floor (its box and parts) and of a hero figure.
  std::vector<std::pair<std::string, ScreenBox>> parts;
  const auto floors = world().findComponents<CommonDetailsBox>();
  for (const platform::DrawItem& item : platform::collectDrawItems(world())) {
    const platform::Node* node = item.node;
    const bool ofFloor = std::any_of(floors.begin(), floors.end(), [&](CommonDetailsBox* f) {
      return node == &f->node() || node->isDescendantOf(&f->node());
    });
    if (item.kind == platform::DrawItem::Kind::Sprite && ofFloor) {
      const auto c = item.sprite->localCorners();
      parts.push_back({node->parent() ? node->parent()->name() + "/" + node->name() : node->name(),
                       worldBox(*node, {c.begin(), c.end()})});
    } else if (item.kind == platform::DrawItem::Kind::Skeleton) {
      // A figure stands on its node's origin and is 1.1 of its units tall, about as wide.
      parts.push_back({"hero " + node->parent()->name(),
                       worldBox(*node, {{-0.55f, 0, 0}, {0.55f, 0, 0}, {0.55f, 1.1f, 0}, {-0.55f, 1.1f, 0}})});
    }
  }
  int heroes = 0;
  for (const auto& [name, box] : parts) heroes += name.rfind("hero ", 0) == 0;
  EXPECT_EQ(heroes, 2);
  const size_t floorCount = floors.size();
  EXPECT_GE(floorCount, 2u);

  for (const auto& [name, box] : parts) {
    for (const auto& [coverName, cover] : covers) {
      const bool overlaps =
          box.min.x < cover.max.x && cover.min.x < box.max.x && box.min.y < cover.max.y && cover.min.y < box.max.y;
      EXPECT_FALSE(overlaps) << name << " lies under " << coverName;
    }
    EXPECT_GE(box.min.x, 0) << name << " is cut at the left edge";
    EXPECT_LE(box.max.x, shape.screen.x) << name << " is cut at the right edge";
    EXPECT_GE(box.min.y, 0) << name << " is cut at the top";
    EXPECT_LE(box.max.y, shape.screen.y) << name << " is cut at the bottom";
  }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Shape, int>>& info) {
  return std::string(std::get<0>(info.param).name) + "_level" + std::to_string(std::get<1>(info.param));
}

// Level 1's three floors, level 25's eight, level 40's eleven (the table's tallest).
INSTANTIATE_TEST_SUITE_P(WindowShapes, BattleLayoutTest,
                         ::testing::Combine(::testing::Values(Shape{"portrait_9x16", {1080, 1920}},
                                                              Shape{"portrait_9x19_5", {1080, 2340}},
                                                              Shape{"portrait_9x21", {720, 1680}},
                                                              Shape{"landscape_16x9", {1920, 1080}},
                                                              Shape{"landscape_960x540", {960, 540}},
                                                              Shape{"landscape_phone_844x390", {844, 390}},
                                                              Shape{"landscape_4x3", {1440, 1080}}),
                                            ::testing::Values(1, 25, 40)),
                         caseName);

}  // namespace
}  // namespace game::testing
