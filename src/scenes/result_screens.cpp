#include "scenes/result_screens.h"

#include "match/ui_manager.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layer.h"
#include "platform/ui/ui_text.h"
#include "scenes/landscape_results.h"
#include "scenes/leave_confirm.h"
#include "scenes/menu_toggles.h"
#include "scenes/palette.h"
#include "scenes/result_stats.h"
#include "scenes/ui_parts.h"
#include "scenes/unlock_panel.h"

namespace scenes {

namespace {
// Tall enough for the match's statistics between the title and the buttons; its top stays
// below the level label and the health bar.
const platform::Vec2 kDialogCentre{0, 240};
const platform::Vec2 kDialogSize{900, 1060};
// The two buttons side by side under the statistics; with "Watch replay" between them, three
// narrower ones in the same row.
constexpr float kButtonX = 220;
const platform::Vec2 kButtonSize{340, 144};  // 48 dp tall
constexpr float kRowButtonX = 295;
const platform::Vec2 kRowButtonSize{250, 144};
const platform::Vec2 kReplayButtonSize{310, 144};
constexpr float kReplayCaptionSize = 40;  // the longest caption of the row

struct ResultButtons {
  platform::Ref<platform::UiButton> left, right, replay;
};

// The row of a result screen: `left` goes on (next level, retry), `right` goes home.
ResultButtons resultButtons(platform::World& world, platform::Node& screen, const char* leftName,
                            const char* leftCaption, platform::Color leftColor, const char* rightName,
                            const char* replayName) {
  const bool replay = game::UIManager::ReplayOffered;
  const float x = replay ? kRowButtonX : kButtonX;
  const platform::Vec2 size = replay ? kRowButtonSize : kButtonSize;
  ResultButtons out;
  out.left = ui::button(world, screen, leftName, leftCaption, leftColor, {-x, kStatsButtonsY}, size)
                 .node().getRef<platform::UiButton>();
  out.right = ui::button(world, screen, rightName, "HOME", palette::kMetalDark, {x, kStatsButtonsY}, size)
                  .node().getRef<platform::UiButton>();
  if (replay) {
    platform::UiButton& b =
        ui::button(world, screen, replayName, "Watch replay", palette::kPlayer, {0, kStatsButtonsY}, kReplayButtonSize);
    if (platform::Node* label = b.node().findChild("Label"))
      if (auto* text = label->get<platform::UiText>()) text->setFontSize(kReplayCaptionSize);
    out.replay = b.node().getRef<platform::UiButton>();
  }
  return out;
}
// The menu's frame ends below the turn timer and the banner, and reaches down over the
// board for the settings row.
const platform::Vec2 kMenuCentre{0, 40};
const platform::Vec2 kMenuSize{860, 860};

// A full-screen dimmed backdrop that takes every tap, so nothing behind a screen is pressed.
platform::Node& screen(platform::World& world, platform::Node& canvas, const char* name, const char* title,
                       platform::Color titleColor, platform::Vec2 centre = kDialogCentre,
                       platform::Vec2 size = kDialogSize) {
  platform::Node& root = ui::fullNode(world, canvas, name);
  // Drawn as one picture: the screen grows in as a whole and then stands still.
  root.add<platform::UiLayer>();
  auto& dim = root.add<platform::UiImage>();
  dim.setSprite("ui/overlay");
  dim.setColor(palette::kOutline.withAlpha(0.7f));
  ui::image(world, root, "Frame", "ui/panel", palette::kPanel, centre, size);
  platform::UiText& caption =
      ui::text(world, root, "Title", title, 110, {0, centre.y + size.y * 0.5f - 110}, {820, 150});
  caption.setColor(titleColor);
  return root;
}

platform::Ref<platform::UiText> resultTitleText(platform::Node& screenRoot) {
  for (platform::Node* child : screenRoot.children())
    if (child->name() == "Title") return child->getRef<platform::UiText>();
  return {};
}
}  // namespace

ResultScreens addResultScreens(platform::World& world, platform::Node& canvas) {
  ResultScreens out;

  // The match does not stop behind the menu, so the menu says so and sits below the turn
  // timer and the banner, which stay in sight above it.
  platform::Node& pause = screen(world, canvas, "PauseMenu", "MENU", palette::kText, kMenuCentre, kMenuSize);
  ui::text(world, pause, "MatchGoesOn", "The match goes on behind this menu", 36, {0, 250}, {820, 60});
  out.closePause = ui::button(world, pause, "ClosePauseBtn", "RESUME", palette::kPlayer, {0, 120}).node()
                       .getRef<platform::UiButton>();
  out.pauseHome = ui::button(world, pause, "PauseHomeBtn", "HOME", palette::kMetalDark, {0, -50}).node()
                      .getRef<platform::UiButton>();
  addMenuToggles(world, pause, -250);
  const LeaveConfirm leave = addLeaveConfirm(world, pause, kMenuCentre.y);
  out.leaveConfirm = leave.root;
  out.leaveYes = leave.yes;
  out.leaveNo = leave.no;
  arrangeMenuInLandscape(pause);
  pause.setActive(false);
  out.pause = pause.ref();

  platform::Node& win = screen(world, canvas, "WinCanvas", "YOU WIN", palette::kGold);
  out.winTitle = resultTitleText(win);
  ui::image(world, win, "Coin", "ui/coin", palette::kGold, {-90, kStatsCoinsY}, {80, 80});
  out.coinGain = ui::text(world, win, "CoinGain", "+0", 72, {60, kStatsCoinsY}, {260, 100}).node()
                     .getRef<platform::UiText>();
  addResultStats(world, canvas, win, true, false);
  const ResultButtons winRow =
      resultButtons(world, win, "WinNextBtn", "NEXT", palette::kHealthGood, "WinHomeBtn", "WinReplayBtn");
  out.winNext = winRow.left;
  out.winHome = winRow.right;
  out.winReplay = winRow.replay;
  // Below the dialog with a gap, so the two never overlap; the canvas always holds the
  // reference height, whatever the window's shape.
  const float dialogBottom = kDialogCentre.y - kDialogSize.y * 0.5f;
  out.unlock = addUnlockPanel(world, win, {0, dialogBottom - 30 - kUnlockPanelSize.y * 0.5f}).ref();
  arrangeResultInLandscape(win, out.unlock.get());
  win.setActive(false);
  out.win = win.ref();

  platform::Node& loss = screen(world, canvas, "LossCanvas", "YOU LOSE", palette::kEnemy);
  out.lossTitle = resultTitleText(loss);
  addResultStats(world, canvas, loss, false, true);
  const ResultButtons lossRow =
      resultButtons(world, loss, "LossRestartBtn", "RETRY", palette::kEnemy, "LossHomeBtn", "LossReplayBtn");
  out.lossRestart = lossRow.left;
  out.lossHome = lossRow.right;
  out.lossReplay = lossRow.replay;
  arrangeResultInLandscape(loss, nullptr);
  loss.setActive(false);
  out.loss = loss.ref();
  return out;
}

}  // namespace scenes
