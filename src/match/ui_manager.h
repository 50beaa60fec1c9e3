// The battle's result, pause and unlock screens, the coins of a win, the move on to the
// next level and the scene changes of the in-match buttons.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <array>
#include <string>

namespace platform {
class UiButton;
class UiText;
}  // namespace platform

namespace game {

class UIManager : public platform::Component {
 public:
  static inline const platform::StaticRef<UIManager> Instance;

  // The program can show a finished match again (the window can; headless runs and the
  // browser page cannot): the result screens then carry "Watch replay", whose press raises
  // WatchReplayPressed for the program to act on.
  static inline const platform::StaticValue<bool> ReplayOffered{false};
  // The stored setting that keeps every match's replay in the user's library (1, also when
  // absent) or none (0).
  static inline const std::string KeepReplaysKey = "keepreplays";
  static inline const platform::StaticEvent<> WatchReplayPressed;

  platform::NodeRef WinCanvas;
  platform::NodeRef LossCanvas;
  platform::NodeRef PauseMenuObj;
  platform::NodeRef UnlockCard;
  platform::Ref<platform::UiButton> WinNextBtn;
  platform::Ref<platform::UiButton> LossRestartBtn;
  platform::Ref<platform::UiButton> PauseBtn;
  platform::Ref<platform::UiButton> ClosePauseBtn;
  platform::Ref<platform::UiButton> LossHomeBtn;
  platform::Ref<platform::UiButton> WinHomeBtn;
  platform::Ref<platform::UiButton> PauseHomeBtn;
  platform::Ref<platform::UiButton> WinReplayBtn;
  platform::Ref<platform::UiButton> LossReplayBtn;
  platform::Ref<platform::UiText> LevelSet;
  platform::Ref<platform::UiText> CoinGain;

  // Levels whose win shows the unlock panel.
  static constexpr std::array<int, 7> kUnlockLevels{1, 2, 3, 4, 5, 7, 8};
  static bool ShowsUnlockPanel(int level);

  void onCreate() override;
  void onStart() override;

  void WinCanvasOpen();
  void LossCanvasOpen();
  void RestartGame();
  void NextLevel();
  void HomeMenu();
  void PauseMenuOpen();
  void PauseMenuClose();
  void WatchReplay();

  // A result screen is open: the match is over.
  [[nodiscard]] bool resultShown() const;

  // How often WinCanvasOpen / LossCanvasOpen were asked for so far, whether or not the call
  // had an effect (diagnostics and tests: a tower that asks twice is visible here).
  int wins = 0;
  int losses = 0;

 private:
  void showScreen(platform::Node& screen);
  void report(bool playerWon, int coins);
  // Stops the turn timer and everything the board still has running.
  void endMatch();
  bool winShown_ = false;
  bool lossShown_ = false;
};

}  // namespace game
