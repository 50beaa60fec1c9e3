// Every settings toggle says what it sets: a word under its icon, drawn at 12 sp or more (36
// reference pixels, at the reference phone's 3 pixels a dp) without being shrunk to fit, inside
// the screen and its panel, clear of the other words and buttons, and inside its toggle's
// touch target. The home settings and the battle menu, at the window shapes the game supports.
#include "ui_bounds.h"
#include "game_fixture.h"

#include "match/match_seats.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/text_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr float kTwelveSp = 36;

using game::testing::boundsOf;
using game::testing::inside;
using game::testing::overlap;

struct Screen {
  const char* name;
  int toggles;
};

class ToggleCaptionTest : public GameFixture,
                          public ::testing::WithParamInterface<std::tuple<Screen, platform::Vec2>> {
 protected:
  void press(const char* name) {
    platform::Node* node = world().find(name);
    ASSERT_NE(node, nullptr) << name;
    ASSERT_TRUE(node->get<platform::UiButton>()->press()) << name;
  }
  // Opens the screen; returns the panel its toggles sit on.
  platform::Node* open(const std::string& screen) {
    if (screen == "home settings") {
      loadHome();
      runFor(4);  // the hero has brought in the buttons
      press("SettingsBtn");
      runFor(1);
      return world().find("SettingsPanel");
    }
    // A two-player match's menu has a fourth toggle, the cover between the turns.
    MatchSeats::RightByTaps = screen == "two-player battle menu";
    loadBattle(1);
    runFor(0.5);
    press("PauseBtn");
    runFor(1);
    platform::Node* menu = world().find("PauseMenu");
    return menu ? menu->findChild("Frame") : nullptr;
  }
};

TEST_P(ToggleCaptionTest, EveryToggleIsLabelledReadablyInsideItsPanel) {
  const auto& [screen, shape] = GetParam();
  engine().setScreenSize(shape);
  const platform::Node* panel = open(screen.name);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->activeInHierarchy());

  std::string error;
  auto target = platform::sdl::OffscreenRenderer::create(64, 64, "", nullptr, &error);
  ASSERT_TRUE(target) << error;
  auto& fonts = target->frameRenderer().text();

  std::vector<const platform::Node*> captions;
  std::vector<const platform::UiButton*> buttons;
  for (platform::UiButton* b : world().findComponents<platform::UiButton>())
    if (b->acceptsTaps()) buttons.push_back(b);
  for (const platform::UiButton* b : buttons)
    if (const platform::Node* c = b->node().findChild("Caption")) captions.push_back(c);
  ASSERT_EQ(static_cast<int>(captions.size()), screen.toggles);

  const platform::Rect canvas = world().findComponent<platform::Canvas>()->rect();
  for (const platform::Node* caption : captions) {
    const auto& text = *caption->get<platform::UiText>();
    const platform::Rect box = boundsOf(*caption);
    SCOPED_TRACE(caption->parent()->name() + " \"" + text.text() + "\"");
    EXPECT_FALSE(text.text().empty());
    EXPECT_GE(text.fontSize(), kTwelveSp);
    EXPECT_TRUE(inside(box, canvas)) << "on the screen";
    EXPECT_TRUE(inside(box, boundsOf(*panel))) << "on its panel";
    if (fonts.hasFont()) {
      // Drawn at its font size as long as the text fits its rectangle (a wider text shrinks):
      // the real font at one pixel a reference pixel.
      const auto& drawn = fonts.get(text.text(), static_cast<int>(std::lround(text.fontSize())), text.bold(), 0,
                                    text.outline());
      EXPECT_LE(static_cast<float>(drawn.width), box.width()) << "shrunk below its size to fit the width";
      EXPECT_LE(static_cast<float>(drawn.height), box.height()) << "shrunk below its size to fit the height";
    }
    EXPECT_LE(box.max.y, boundsOf(*caption->parent()).min.y) << "under its icon, not over it";
    for (const platform::Node* other : captions) {
      if (other != caption) {
        EXPECT_FALSE(overlap(box, boundsOf(*other))) << "over " << other->parent()->name() << "'s word";
      }
    }
    for (const platform::UiButton* b : buttons) {
      if (&b->node() != caption->parent()) {
        EXPECT_FALSE(overlap(box, boundsOf(b->node()))) << "over " << b->node().name();
      }
    }
    // A tap on the word is a tap on its toggle.
    const platform::UiHit hit = platform::raycastUi(world(), box.center());
    EXPECT_EQ(hit.button, caption->parent()->get<platform::UiButton>());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ToggleCaptionTest,
    ::testing::Combine(::testing::Values(Screen{"home settings", 6}, Screen{"battle menu", 3},
                                         Screen{"two-player battle menu", 4}),
                       ::testing::Values(platform::Vec2{1080, 1920}, platform::Vec2{720, 1680},  // 9:16, 9:21
                                         platform::Vec2{1920, 1080})));                         // 16:9

}  // namespace
}  // namespace game::testing
