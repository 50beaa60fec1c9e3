// The home screen: first-run set-up of the saved progress, the battle number and the coin
// balance, the play button that leads into the battle, and the settings marks.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <functional>

namespace platform {
class UiButton;
class UiImage;
class UiText;
class ParticleEffect;
}  // namespace platform

namespace game {

class HomeScreenImgHover;

class HomeUI : public platform::Component {
 public:
  static inline const platform::StaticRef<HomeUI> instance;

  platform::Ref<HomeScreenImgHover> homescreenimghover;
  platform::NodeRef PlayerObj;
  platform::NodeRef PortalOpen;  // the portal effect that the player's figure walks into
  platform::NodeRef UpgradeMenuGameObj;
  platform::Ref<platform::UiButton> PlayBtn;
  platform::Ref<platform::UiButton> CardUpgrade;
  platform::Ref<platform::UiButton> TwoPlayersBtn;  // a match of two players on this device
  platform::Ref<platform::UiButton> BackHome;
  platform::Ref<platform::UiImage> BlackImg;
  platform::Ref<platform::UiText> BattleNumber;
  platform::Ref<platform::UiText> CoinsSet;
  float playButtonScaleUpSize = 1.5f;
  float playButtonScaleDownDuration = 0.1f;
  float blackImageFadeDuration = 1;
  platform::Ref<platform::UiButton> SoundBtn;
  platform::Ref<platform::UiButton> MusicBtn;
  platform::Ref<platform::UiButton> HapticBtn;
  platform::NodeRef SoundOff;
  platform::NodeRef MusicOff;
  platform::NodeRef HapticOff;

  void onStart() override;

  void InitializeGame();
  void UpdateSoundIcons();
  void IncreaseBtn();
  void OnPlayButtonClicked();
  // The battle with the right tower played by a second player's taps.
  void OnTwoPlayersClicked();
  void OpenUpgradeMenu();
  void CloseUpgradeMenu();
  platform::Routine PlayGame();
  void SetBlackImageAlpha(float alpha);
  void FadeBlackImage(float targetAlpha, float duration, std::function<void()> onComplete);

  // Writes the coin label of the live home screen, if there is one.
  static void ShowCoins(int coins);

 private:
  void playPortal();
  void startPlaySequence();
  bool playing_ = false;
  platform::Connection coins_;
  platform::Connection settings_;
};

}  // namespace game
