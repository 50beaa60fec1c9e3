// The battle's result, pause and unlock screens, the move on to the next level and the
// scene changes of the in-match buttons. The result screens open when the match referee
// decides the match (MatchReferee::Decided); nothing here decides or pays anything.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

#include <array>
#include <string>

namespace platform {
class UiButton;
class UiText;
}  // namespace platform

namespace game {

struct MatchDecision;

class UIManager : public platform::Component {
 public:
  static inline const platform::StaticRef<UIManager> Instance;

  // The program can show a finished match again (the window and the browser page can;
  // headless runs cannot): the result screens then carry "Watch replay", whose press raises
  // WatchReplayPressed for the program to act on.
  static inline const platform::StaticValue<bool> ReplayOffered{false};
  // The stored setting that keeps every match's replay in the user's library (1, also when
  // absent) or none (0).
  static inline const std::string KeepReplaysKey = "keepreplays";
  static inline const platform::StaticEvent<> WatchReplayPressed;

  platform::NodeRef WinCanvas;
  platform::NodeRef LossCanvas;
  platform::NodeRef PauseMenuObj;
  platform::NodeRef LeaveConfirmObj;  // "Leave this match?" over the menu
  platform::NodeRef UnlockCard;
  platform::Ref<platform::UiButton> WinNextBtn;
  platform::Ref<platform::UiButton> LossRestartBtn;
  platform::Ref<platform::UiButton> PauseBtn;
  platform::Ref<platform::UiButton> ClosePauseBtn;
  platform::Ref<platform::UiButton> LossHomeBtn;
  platform::Ref<platform::UiButton> WinHomeBtn;
  platform::Ref<platform::UiButton> PauseHomeBtn;
  platform::Ref<platform::UiButton> LeaveYesBtn;
  platform::Ref<platform::UiButton> LeaveNoBtn;
  platform::Ref<platform::UiButton> WinReplayBtn;
  platform::Ref<platform::UiButton> LossReplayBtn;
  platform::Ref<platform::UiText> LevelSet;
  platform::Ref<platform::UiText> CoinGain;
  // The result screens' headlines: they name the side that won in a two-player match.
  platform::Ref<platform::UiText> WinTitle;
  platform::Ref<platform::UiText> LossTitle;

  // Levels whose win shows the unlock panel.
  static constexpr std::array<int, 7> kUnlockLevels{1, 2, 3, 4, 5, 7, 8};
  static bool ShowsUnlockPanel(int level);

  void onCreate() override;
  void onStart() override;

  void RestartGame();
  void NextLevel();
  void HomeMenu();
  void PauseMenuOpen();
  void PauseMenuClose();
  // The menu's HOME asks first; YES goes home, NO goes back to the menu. The match runs on
  // meanwhile, as it does behind the menu.
  void AskLeave();
  void LeaveYes();
  void LeaveNo();
  void WatchReplay();

  // A result screen is open.
  [[nodiscard]] bool resultShown() const;

 private:
  // The decided match's screen: the win screen with its coins (and the unlock panel on the
  // early levels) or the loss screen, over a closed pause menu.
  void WinCanvasOpen(const MatchDecision& decision);
  void LossCanvasOpen(const MatchDecision& decision);
  void showScreen(platform::Node& screen);
  // Hides the menu and the question in it, so the next menu opens as a menu.
  void closePauseMenu();

  platform::Connection decided_;
};

}  // namespace game
