/*
 * Binds the in-match buttons to their actions and turns the end of a match into one result screen.
 * A win or a loss passes a guard, then stops the timer and the board, plays its sound, opens its
 * screen and reports the result. Only the first result gets through, because winShown_ and
 * lossShown_ are never cleared once set. The buttons load a scene, show or hide the pause menu, or
 * raise the replay event.
 */
#include "match/ui_manager.h"

#include "match/card_generator.h"
#include "match/game_level.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/match_sounds.h"
#include "match/match_stats.h"
#include "match/turn_manager.h"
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

void bind(platform::Ref<platform::UiButton>& button, UIManager* self, void (UIManager::*action)()) {
  if (auto* b = button.get()) {
    // The handler keeps a reference instead of the bare pointer and looks it up on each tap, so a
    // tap after the manager is gone does nothing.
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

void UIManager::onCreate() { Instance = ref<UIManager>(); }

void UIManager::onStart() {
  bind(WinNextBtn, this, &UIManager::NextLevel);
  bind(LossRestartBtn, this, &UIManager::RestartGame);
  bind(PauseBtn, this, &UIManager::PauseMenuOpen);
  bind(ClosePauseBtn, this, &UIManager::PauseMenuClose);
  bind(LossHomeBtn, this, &UIManager::HomeMenu);
  bind(WinHomeBtn, this, &UIManager::HomeMenu);
  bind(PauseHomeBtn, this, &UIManager::HomeMenu);
  bind(WinReplayBtn, this, &UIManager::WatchReplay);
  bind(LossReplayBtn, this, &UIManager::WatchReplay);
}

bool UIManager::resultShown() const { return winShown_ || lossShown_ || visible(WinCanvas) || visible(LossCanvas); }

void UIManager::showScreen(platform::Node& screen) {
  // Scaled to zero while still inactive, so the screen does not flash at full size before the
  // half-second bounce.
  screen.setLocalScale({0, 0, 0});
  screen.setActive(true);
  engine().tweens().scaleTo(screen.ref(), 1.0f, 0.5f).setEase(platform::Ease::OutBounce);
}

void UIManager::report(bool playerWon, int coins) {
  MatchResult result;
  result.playerWon = playerWon;
  result.coins = coins;
  result.level = GameManagement::GetCurrentLevel();
  result.playerHealth = CardGenerator::PlayerTotalHealth();
  result.enemyHealth = CardGenerator::EnemyTotalHealth();
  result.gameTime = engine().clock().time();
  // Stored before the event, so listeners of Finished find the same result in Last.
  MatchResults::Last = result;
  // The statistics are complete before anyone hears of the result.
  MatchStatsRecorder::finish(result, coins);
  MatchResults::Finished.raise(result);
}

void UIManager::endMatch() {
  // A countdown left running would pass the turn behind the result screen.
  if (auto* timer = TurnManager::Instance.get()) timer->StopTurnTimer();
  if (auto* board = CardGenerator::Instance.get()) board->endOfMatch();
}

void UIManager::WinCanvasOpen() {
  ++wins;
  // The flags stand for the screens too: a screen object missing from the scene must not
  // let a second result through.
  if (lossShown_ || winShown_ || visible(LossCanvas) || visible(UnlockCard) || visible(WinCanvas)) return;
  winShown_ = true;
  if (auto* pause = PauseMenuObj.get()) pause->setActive(false);
  // Drawn once, so the amount shown, credited and reported is the same.
  const int coins = engine().random().range(10, 49);
  if (auto* t = CoinGain.get()) t->setText("+" + std::to_string(coins));
  GameManagement::AddCoins(coins);
  endMatch();
  sounds::win();
  const int level = GameManagement::GetCurrentLevel();
  if (auto* a = engine().services().levelAnalytics.get()) a->levelFinished(true, 0, level);
  // Winning level 5 opens the unlock panel as well as the win screen; level 6 is not in the list
  // and opens the win screen alone.
  if (ShowsUnlockPanel(level))
    if (auto* panel = UnlockCard.get()) panel->setActive(true);
  if (auto* screen = WinCanvas.get()) showScreen(*screen);
  // Reported last, so listeners of Finished run with the coins credited and the screen, if there
  // is one, already active.
  report(true, coins);
}

void UIManager::LossCanvasOpen() {
  ++losses;
  if (winShown_ || lossShown_ || visible(WinCanvas) || visible(LossCanvas)) return;
  lossShown_ = true;
  if (auto* pause = PauseMenuObj.get()) pause->setActive(false);
  endMatch();
  sounds::lose();
  if (auto* a = engine().services().levelAnalytics.get()) a->levelFinished(false, 0, GameManagement::GetCurrentLevel());
  if (auto* screen = LossCanvas.get()) showScreen(*screen);
  report(false, 0);
}

void UIManager::RestartGame() {
  buttonSound();
  engine().loadScene(kBattleScene);
}

void UIManager::NextLevel() {
  buttonSound();
  // The next level is worked out from the scene's GameLevel and stored before the load, so the new
  // scene can read it. Without a GameLevel the stored level stays as it is.
  if (auto* level = GameLevel::instance.get()) GameManagement::SetCurrentLevel(GameManagement::NextLevel(level->SetLevel));
  engine().loadScene(kBattleScene);
}

void UIManager::HomeMenu() {
  buttonSound();
  engine().loadScene(kHomeScene);
}

void UIManager::PauseMenuOpen() {
  buttonSound();
  if (auto* pause = PauseMenuObj.get()) pause->setActive(true);
}

void UIManager::WatchReplay() {
  buttonSound();
  // Loads no scene itself: what follows is up to the listeners.
  WatchReplayPressed.raise();
}

void UIManager::PauseMenuClose() {
  buttonSound();
  if (auto* pause = PauseMenuObj.get()) pause->setActive(false);
}

}  // namespace game
