#include "scenes/match_canvas.h"

#include "match/action_caption.h"
#include "match/arrow_rotation.h"
#include "match/turn_manager.h"
#include "match/ui_manager.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/action_words.h"
#include "scenes/battle_layout.h"
#include "match/match_seats.h"
#include "match/pass_the_phone.h"
#include "scenes/palette.h"
#include "scenes/result_screens.h"
#include "scenes/tuning/match.h"
#include "scenes/ui_parts.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace scenes {

MatchHud addMatchHud(platform::World& world, platform::Node& canvas) {
  MatchHud hud;
  platform::UiText& level = ui::text(world, canvas, "LevelSet", "Level : ", 48, {-300, 905}, {400, 60});
  level.setAlignment(platform::Alignment::MiddleLeft);
  hud.levelLabel = level.node().getRef<platform::UiText>();

  platform::UiText& timer = ui::text(world, canvas, "TimerText", "", 72, {0, 580}, {200, 100});
  timer.setColor(palette::kGold);
  auto& turns = timer.node().add<game::TurnManager>();
  turns.turnTime = tuning::match::kTurnTime;
  turns.timerText = timer.node().getRef<platform::UiText>();
  turns.normalColor = palette::kGold;
  turns.warningColor = palette::kEnemy;
  platform::UiText& timeUp = ui::text(world, timer.node(), "TimeUpText", "Time's up!", 64, {0, -90}, {520, 80});
  timeUp.setColor(palette::kEnemy);
  timeUp.node().setActive(false);
  turns.timeUpNotice = timeUp.node().ref();
  hud.turnManager = timer.node().getRef<game::TurnManager>();

  platform::UiImage& banner =
      ui::image(world, canvas, "TurnBanner", palette::sidePicture("ui/banner-player"), palette::kText, layout::kTurnBannerCentre, layout::kTurnBannerSize);
  banner.setRaycastTarget(false);
  // Stretched with the banner, which is wider on a landscape window.
  platform::UiText& caption = ui::text(world, banner.node(), "TurnName", "", 60, {0, 0}, {600, 100});
  if (auto* captionRect = caption.node().get<platform::UiRect>()) {
    captionRect->setAnchors({0, 0}, {1, 1});
    captionRect->setSizeDelta(platform::Vec2{600, 100} - layout::kTurnBannerSize);
    captionRect->setAnchoredPosition({0, 0});
  }
  // On a node of its own: the banner stays hidden until the first turn, and a hidden
  // node's components do not listen yet.
  auto& words = world.createNode("ActionCaption", &canvas).add<game::ActionCaption>();
  words.caption = caption.node().getRef<platform::UiText>();
  // Who acted, as this screen says it: the side's name on a shared two-player screen, and
  // "you" for the right side on its own seat.
  words.describe = [](int cardId, bool isEnemy, bool addsFloor) {
    if (game::MatchSeats::ViewSeat == game::Seat::Shared && game::MatchSeats::RightByTaps) {
      std::string side = game::MatchSeats::sideName(!isEnemy);
      std::transform(side.begin() + 1, side.end(), side.begin() + 1, [](unsigned char c) { return std::tolower(c); });
      return sideActionWords(cardId, side, addsFloor);
    }
    return actionWords(cardId, game::MatchSeats::mirrored() ? !isEnemy : isEnemy, addsFloor);
  };
  const auto bannerRect = banner.node().getRef<platform::UiRect>();
  words.actionFontSize = [bannerRect](const std::string& said) {
    const auto* rect = bannerRect.get();
    return actionCaptionSize(said, rect ? rect->size().x : layout::kTurnBannerSize.x);
  };
  banner.node().setActive(false);
  hud.bannerImage = banner.node().getRef<platform::UiImage>();
  hud.bannerCaption = caption.node().getRef<platform::UiText>();
  return hud;
}

platform::Ref<game::UIManager> addMatchScreens(platform::World& world, platform::Node& canvas, const MatchHud& hud) {
  // The dial: a clear shield over the whole screen keeps cards from being played while the
  // arrow spins; it goes with the dial when the first turn opens.
  platform::Node& dial = ui::fullNode(world, canvas, "ArrowDial");
  auto& shield = dial.add<platform::UiImage>();
  shield.setSprite("ui/overlay");
  shield.setColor(palette::kOutline.withAlpha(0.25f));
  ui::image(world, dial, "DialFace", palette::sidePicture("ui/dial"), palette::kPanelLight, layout::kDialCentre, {300, 300});
  platform::UiImage& arrow = ui::image(world, dial, "Arrow", "ui/arrow", palette::kGold, layout::kDialCentre, {240, 60});
  // The arrow picture points right; a half turn about the vertical axis makes it point at
  // the player's side (left) at 0 degrees, so the dial's left half, -90 to 90, is the
  // player's, as the arrow reads it.
  arrow.node().setLocalEuler({0, 180, 0});
  auto& spin = arrow.node().add<game::ArrowRotation>();
  spin.deceleration = tuning::match::kArrowDeceleration;
  spin.ArrowRotationObj = dial.ref();

  platform::Node& ui = world.createNode("UIManager", &canvas);
  auto& manager = ui.add<game::UIManager>();
  manager.LevelSet = hud.levelLabel;
  manager.PauseBtn =
      ui::button(world, canvas, "PauseBtn", "II", palette::kMetalDark, {452, 872}, {144, 144}).node()
          .getRef<platform::UiButton>();

  // Between two players' turns, below the result screens: a cover that takes every tap.
  platform::Node& cover = ui::fullNode(world, canvas, "PassThePhone");
  auto& coverImage = cover.add<platform::UiImage>();
  coverImage.setSprite("ui/overlay");
  coverImage.setColor(palette::kOutline.withAlpha(0.92f));
  auto& pass = ui.add<game::PassThePhone>();
  pass.cover = cover.ref();
  pass.caption = ui::text(world, cover, "PassCaption", "", 80, {0, 0}, {900, 400}).node().getRef<platform::UiText>();
  const auto passRef = ui.getRef<game::PassThePhone>();
  cover.add<platform::UiButton>().addTapHandler([passRef] {
    if (auto* p = passRef.get()) p->hide();
  });
  cover.setActive(false);

  const ResultScreens screens = addResultScreens(world, canvas);
  manager.WinCanvas = screens.win;
  manager.LossCanvas = screens.loss;
  manager.PauseMenuObj = screens.pause;
  // The clock runs on behind the menu, so the timer and the banner are drawn above it; the
  // result screens still lie above all three.
  for (platform::Node* node : {&hud.turnManager->node(), &hud.bannerImage->node(), screens.win.get(), screens.loss.get()})
    node->setSiblingIndex(canvas.childCount());
  manager.UnlockCard = screens.unlock;
  manager.WinNextBtn = screens.winNext;
  manager.LossRestartBtn = screens.lossRestart;
  manager.ClosePauseBtn = screens.closePause;
  manager.LossHomeBtn = screens.lossHome;
  manager.WinHomeBtn = screens.winHome;
  manager.WinReplayBtn = screens.winReplay;
  manager.LossReplayBtn = screens.lossReplay;
  manager.PauseHomeBtn = screens.pauseHome;
  manager.LeaveConfirmObj = screens.leaveConfirm;
  manager.LeaveYesBtn = screens.leaveYes;
  manager.LeaveNoBtn = screens.leaveNo;
  manager.CoinGain = screens.coinGain;
  manager.WinTitle = screens.winTitle;
  manager.LossTitle = screens.lossTitle;
  return ui.getRef<game::UIManager>();
}

}  // namespace scenes
