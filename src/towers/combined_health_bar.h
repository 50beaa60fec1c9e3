// The one bar at the top of the battle screen that shows both towers' shares of the total
// health: the player's share fills from the left, the enemy's from the right, and each
// side's avatar rides on the meeting point. The card board writes the latest totals; the
// shown totals glide towards them every frame.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class UiImage;
class UiRect;
}

namespace game {

class CombinedHealthBar : public platform::Component {
 public:
  static inline const platform::StaticRef<CombinedHealthBar> Instance;

  platform::Ref<platform::UiImage> playerHealthBar;  // fill amount = player's fraction
  platform::Ref<platform::UiImage> enemyHealthBar;   // fill amount = enemy's fraction
  platform::Ref<platform::UiImage> playerAvatar;
  platform::Ref<platform::UiImage> enemyAvatar;
  platform::Ref<platform::UiRect> healthBarContainer;  // its width is the bar's length
  float playerHealth = 100;
  float enemyHealth = 100;
  float playerTargetHealth = 100;
  float enemyTargetHealth = 100;
  float smoothSpeed = 2;
  float playerIconOffsetX = 10;
  float enemyIconOffsetX = 10;

  void SetPlayerHealth(float newHealth);
  void SetEnemyHealth(float newHealth);
  void UpdateHealthBars();
  void UpdateIconsPosition();

  void onStart() override;
  void onFrame(float dt) override;

  // The fractions last computed by UpdateHealthBars (also readable without images).
  [[nodiscard]] float playerFill() const { return playerFill_; }
  [[nodiscard]] float enemyFill() const { return enemyFill_; }

 private:
  platform::Connection healthChecked_;  // the board's health totals
  float playerFill_ = 0.5f;
  float enemyFill_ = 0.5f;
};

}  // namespace game
