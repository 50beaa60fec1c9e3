#include "scenes/result_screens.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/menu_toggles.h"
#include "scenes/palette.h"
#include "scenes/ui_parts.h"
#include "scenes/unlock_panel.h"

namespace scenes {

namespace {
const platform::Vec2 kDialogCentre{0, 250};
const platform::Vec2 kDialogSize{860, 760};
// The menu's frame ends below the turn timer and the banner, and reaches down over the
// board for the settings row.
const platform::Vec2 kMenuCentre{0, 40};
const platform::Vec2 kMenuSize{860, 860};

// A full-screen dimmed backdrop that takes every tap, so nothing behind a screen is pressed.
platform::Node& screen(platform::World& world, platform::Node& canvas, const char* name, const char* title,
                       platform::Color titleColor, platform::Vec2 centre = kDialogCentre,
                       platform::Vec2 size = kDialogSize) {
  platform::Node& root = ui::fullNode(world, canvas, name);
  auto& dim = root.add<platform::UiImage>();
  dim.setSprite("ui/overlay");
  dim.setColor(palette::kOutline.withAlpha(0.7f));
  ui::image(world, root, "Frame", "ui/panel", palette::kPanel, centre, size);
  platform::UiText& caption =
      ui::text(world, root, "Title", title, 110, {0, centre.y + size.y * 0.5f - 110}, {820, 150});
  caption.setColor(titleColor);
  return root;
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
  pause.setActive(false);
  out.pause = pause.ref();

  platform::Node& win = screen(world, canvas, "WinCanvas", "YOU WIN", palette::kGold);
  ui::image(world, win, "Coin", "ui/coin", palette::kGold, {-90, 380}, {90, 90});
  out.coinGain = ui::text(world, win, "CoinGain", "+0", 80, {60, 380}, {260, 110}).node().getRef<platform::UiText>();
  out.winNext = ui::button(world, win, "WinNextBtn", "NEXT", palette::kHealthGood, {0, 200}).node()
                    .getRef<platform::UiButton>();
  out.winHome = ui::button(world, win, "WinHomeBtn", "HOME", palette::kMetalDark, {0, 20}).node()
                    .getRef<platform::UiButton>();
  // Below the dialog with a gap, so the two never overlap; the canvas always holds the
  // reference height, whatever the window's shape.
  const float dialogBottom = kDialogCentre.y - kDialogSize.y * 0.5f;
  out.unlock = addUnlockPanel(world, win, {0, dialogBottom - 40 - kUnlockPanelSize.y * 0.5f}).ref();
  win.setActive(false);
  out.win = win.ref();

  platform::Node& loss = screen(world, canvas, "LossCanvas", "YOU LOSE", palette::kEnemy);
  out.lossRestart = ui::button(world, loss, "LossRestartBtn", "RETRY", palette::kEnemy, {0, 260}).node()
                        .getRef<platform::UiButton>();
  out.lossHome = ui::button(world, loss, "LossHomeBtn", "HOME", palette::kMetalDark, {0, 60}).node()
                     .getRef<platform::UiButton>();
  loss.setActive(false);
  out.loss = loss.ref();
  return out;
}

}  // namespace scenes
