// The texts of the leave question and of a replay's overlay (its mark, speeds, pause panel
// and end) show at 12 sp or more: 36 reference pixels, on a 6-inch phone of 3 pixels a dp.
// Measured with the game's font as the renderer lays them out, which shrinks a text that does
// not fit its rectangle (after trying it on several lines), so a caption grown too long for
// its button fails here.
#include "game_fixture.h"

#include "match/match_referee.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/text_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/replay_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game::testing {
namespace {

constexpr float kSmallest = 36;  // 12 sp at 3 pixels a dp, in reference pixels

class ReplayAndLeaveTextsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine().setScreenSize(platform::kReferenceSize);  // one screen pixel per reference pixel
    std::string error;
    target_ = platform::sdl::OffscreenRenderer::create(64, 64, "", nullptr, &error);
    ASSERT_TRUE(target_) << error;
    if (!target_->frameRenderer().text().hasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  }

  // The size a text is drawn at: its font size, shrunk as far as it must to fit its rect.
  float drawnSize(const platform::UiText& t) {
    auto& fonts = target_->frameRenderer().text();
    const auto c = t.node().get<platform::UiRect>()->worldCorners();
    const float w = std::abs(c[1].x - c[0].x), h = std::abs(c[3].y - c[0].y);
    const int px = static_cast<int>(t.fontSize());
    const auto fit = [&](const platform::sdl::TextImage& img) {
      return std::min({1.0f, w / static_cast<float>(img.width), h / static_cast<float>(img.height)});
    };
    float best = fit(fonts.get(t.text(), px, t.bold(), 0, t.outline()));
    if (t.text().find(' ') != std::string::npos)
      best = std::max(best, fit(fonts.get(t.text(), px, t.bold(), static_cast<int>(w), t.outline())));
    return t.fontSize() * best;
  }
  // Every text on screen below `root`; returns how many there were.
  int checkTexts(const char* name) {
    platform::Node* node = world().find(name);
    EXPECT_NE(node, nullptr) << name;
    return node ? checkTexts(*node) : 0;
  }
  int checkTexts(const platform::Node& node) {
    const std::string root = node.name();
    int measured = 0;
    for (platform::UiText* t : world().findComponents<platform::UiText>()) {
      bool below = false;
      for (const platform::Node* n = &t->node(); n && !below; n = n->parent()) below = n == &node;
      if (!below || !t->node().activeInHierarchy() || t->text().empty()) continue;
      EXPECT_GE(drawnSize(*t), kSmallest) << root << ": \"" << t->text() << "\" (" << t->node().name() << ")";
      ++measured;
    }
    return measured;
  }

  std::unique_ptr<platform::sdl::OffscreenRenderer> target_;
};

TEST_F(ReplayAndLeaveTextsTest, TheLeaveQuestionAndTheReplaysOverlayAreReadable) {
  loadBattle(1);
  runFor(1);
  ASSERT_TRUE(world().find("PauseBtn")->get<platform::UiButton>()->press());
  ASSERT_TRUE(world().find("PauseHomeBtn")->get<platform::UiButton>()->press());
  runFor(0.5);
  EXPECT_GE(checkTexts("LeaveConfirm"), 4);  // the question, what it costs, YES, NO

  const scenes::ReplayOverlay overlay = scenes::addReplayOverlay(world(), "BACK");
  overlay.paused->setActive(true);
  overlay.ended->setActive(true);
  overlay.endedLine->setText(
      "replay differs at turn 12 (frame 10456, recorded at frame 10455): recorded hash 0123456789abcdef, replayed "
      "hash fedcba9876543210; differs in floor healths, positions, board, turn timing");
  EXPECT_GE(checkTexts("ReplayOverlay"), 12);

  MatchReferee::Instance->towerEmptied(true);
  runFor(1.5);  // the win screen has grown in
  const scenes::ReplayEndButtons end = scenes::addReplayEndButtons(world(), *world().find("WinCanvas"), "CLOSE");
  EXPECT_EQ(checkTexts(end.again->node()) + checkTexts(end.leave->node()), 2);
}

}  // namespace
}  // namespace game::testing
