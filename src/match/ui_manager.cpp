/*
 * Connects the battle's buttons to their actions and opens the win or loss screen once the match
 * is decided. The subscription is made on creation and the buttons are bound at start. Both result
 * paths close the pause menu, fill in their texts, play their sound and then let the screen bounce
 * in. Restart, next level and home leave by loading a scene, while a replay is only announced as
 * an event for others to act on.
 */
#include "match/ui_manager.h"

#include "match/game_level.h"
#include "match/game_management.h"
#include "match/match_referee.h"
#include "match/match_seats.h"
#include "match/match_sounds.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "match/scene_ids.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
bool visible(const platform::NodeRef& n) {
  auto* node = n.get();
  return node && node->activeSelf();
}

// The handler holds a reference and resolves it at the tap, so it does nothing if the component no
// longer resolves. A button the scene left unset is skipped.
void bind(platform::Ref<platform::UiButton>& button, UIManager* self, void (UIManager::*action)()) {
  if (auto* b = button.get()) {
    const auto me = self->ref<UIManager>();
    b->addTapHandler([me, action] {
      if (auto* ui = me.get()) (ui->*action)();
    });
  }
}

void buttonSound() { sounds::buttonClick(); }
}  // namespace

bool UIManager::ShowsUnlockPanel(int level) {
  return std::find(kUnlockLevels.begin(), kUnlockLevels.end(), level) != kUnlockLevels.end();
}

void UIManager::onCreate() {
  Instance = ref<UIManager>();
  decided_ = MatchReferee::Decided.subscribe([this](const MatchDecision& decision) {
    // The decision speaks of the left side's win; viewerWon turns it into this seat's result,
    // which picks the screen. The decision itself is passed on unturned, and resultTitle gets the
    // raw playerWon.
    MatchSeats::viewerWon(decision.playerWon) ? WinCanvasOpen(decision) : LossCanvasOpen(decision);
  });
}

void UIManager::onStart() {
  bind(WinNextBtn, this, &UIManager::NextLevel);
  bind(LossRestartBtn, this, &UIManager::RestartGame);
  bind(PauseBtn, this, &UIManager::PauseMenuOpen);
  bind(ClosePauseBtn, this, &UIManager::PauseMenuClose);
  bind(LossHomeBtn, this, &UIManager::HomeMenu);
  bind(WinHomeBtn, this, &UIManager::HomeMenu);
  bind(PauseHomeBtn, this, &UIManager::AskLeave);
  bind(LeaveYesBtn, this, &UIManager::LeaveYes);
  bind(LeaveNoBtn, this, &UIManager::LeaveNo);
  bind(WinReplayBtn, this, &UIManager::WatchReplay);
  bind(LossReplayBtn, this, &UIManager::WatchReplay);
}

bool UIManager::resultShown() const { return visible(WinCanvas) || visible(LossCanvas); }

void UIManager::showScreen(platform::Node& screen) {
  // Shrunk to nothing before it is activated, so the screen can't flash at full size before the
  // half-second tween to scale 1 begins.
  screen.setLocalScale({0, 0, 0});
  screen.setActive(true);
  engine().tweens().scaleTo(screen.ref(), 1.0f, 0.5f).setEase(platform::Ease::OutBounce);
}

void UIManager::WinCanvasOpen(const MatchDecision& decision) {
  closePauseMenu();
  if (auto* t = CoinGain.get()) t->setText("+" + std::to_string(decision.coins));
  if (auto* t = WinTitle.get()) t->setText(MatchSeats::resultTitle(decision.playerWon));
  sounds::win();
  // Only a match that paid is the owner's progress: a two-player match unlocks nothing.
  if (!MatchSeats::RightByTaps && ShowsUnlockPanel(decision.level))
    if (auto* panel = UnlockCard.get()) panel->setActive(true);
  if (auto* screen = WinCanvas.get()) showScreen(*screen);
}

void UIManager::LossCanvasOpen(const MatchDecision& decision) {
  closePauseMenu();
  if (auto* t = LossTitle.get()) t->setText(MatchSeats::resultTitle(decision.playerWon));
  sounds::lose();
  if (auto* screen = LossCanvas.get()) showScreen(*screen);
}

void UIManager::RestartGame() {
  buttonSound();
  engine().loadScene(kBattleScene);
}

void UIManager::NextLevel() {
  buttonSound();
  // The next level is counted from the one this scene holds. Without a GameLevel no level is
  // changed, and the battle scene simply loads again.
  if (auto* level = GameLevel::instance.get()) {
    const int next = GameManagement::NextLevel(level->SetLevel);
    // Two players go on to the next level for this run only; the owner's level stays.
    if (MatchSeats::RightByTaps)
      GameManagement::SessionLevel = next;
    else
      GameManagement::SetCurrentLevel(next);
  }
  engine().loadScene(kBattleScene);
}

void UIManager::HomeMenu() {
  buttonSound();
  engine().loadScene(kHomeScene);
}

void UIManager::PauseMenuOpen() {
  buttonSound();
  // The leave question is hidden first, so the menu never opens with an earlier question still
  // showing.
  if (auto* ask = LeaveConfirmObj.get()) ask->setActive(false);
  if (auto* pause = PauseMenuObj.get()) pause->setActive(true);
}

// Kept apart from PauseMenuClose because it makes no click: the result screens close the menu
// without a button having been pressed.
void UIManager::closePauseMenu() {
  if (auto* ask = LeaveConfirmObj.get()) ask->setActive(false);
  if (auto* pause = PauseMenuObj.get()) pause->setActive(false);
}

void UIManager::AskLeave() {
  buttonSound();
  if (auto* ask = LeaveConfirmObj.get())
    ask->setActive(true);
  else
    HomeMenu();  // a menu built without the question leaves as it always did
}

// HomeMenu plays the click, so none is played here.
void UIManager::LeaveYes() { HomeMenu(); }

void UIManager::LeaveNo() {
  buttonSound();
  if (auto* ask = LeaveConfirmObj.get()) ask->setActive(false);
}

void UIManager::WatchReplay() {
  buttonSound();
  WatchReplayPressed.raise();
}

void UIManager::PauseMenuClose() {
  buttonSound();
  closePauseMenu();
}

}  // namespace game
