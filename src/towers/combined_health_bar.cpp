/*
 * Shows the two towers' health as shares of one bar. Incoming totals change just the target
 * values; onFrame moves the shown values towards them, then computes the fills and places the
 * avatars from those fills. Because shares are drawn and not amounts, damage to one tower also
 * widens the other's part.
 */
#include "towers/combined_health_bar.h"

#include "match/card_generator.h"

#include "platform/core/node.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "towers/widgets.h"

#include <algorithm>

namespace game {

void CombinedHealthBar::onStart() {
  Instance = ref<CombinedHealthBar>();
  healthChecked_ = CardGenerator::HealthChecked.subscribe([this](float player, float enemy) {
    playerTargetHealth = player;
    enemyTargetHealth = enemy;
  });
}

void CombinedHealthBar::SetPlayerHealth(float newHealth) { playerTargetHealth = newHealth; }

void CombinedHealthBar::SetEnemyHealth(float newHealth) { enemyTargetHealth = newHealth; }

void CombinedHealthBar::onFrame(float dt) {
  // With smoothSpeed 2, a frame of 0.1 s closes a fifth of the gap; the clamp makes a frame of 0.5
  // s or longer land on the target instead of overshooting.
  const float f = std::clamp(dt * smoothSpeed, 0.0f, 1.0f);
  playerHealth += (playerTargetHealth - playerHealth) * f;
  enemyHealth += (enemyTargetHealth - enemyHealth) * f;
  UpdateHealthBars();
  UpdateIconsPosition();
}

void CombinedHealthBar::UpdateHealthBars() {
  const float total = playerHealth + enemyHealth;
  // Both towers at nothing only happens once the match is decided; show an even bar then
  // rather than dividing by zero.
  if (total <= 0) {
    playerFill_ = enemyFill_ = 0.5f;
  } else {
    playerFill_ = playerHealth / total;
    enemyFill_ = enemyHealth / total;
  }
  widgets::setFill(playerHealthBar, playerFill_);
  widgets::setFill(enemyHealthBar, enemyFill_);
}

void CombinedHealthBar::UpdateIconsPosition() {
  const float w = widgets::rectWidth(healthBarContainer);
  if (auto* image = playerAvatar.get()) {
    platform::Node* avatar = &image->node();
    const platform::Vec3 p = avatar->localPosition();
    // Positions count from the bar's middle: width 400 and fill 0.75 give 300 - 200 = 100, and the
    // offset of 10 makes it 110.
    avatar->setLocalPosition({playerIconOffsetX + (w * playerFill_ - w * 0.5f), p.y, 0});
  }
  if (auto* image = enemyAvatar.get()) {
    platform::Node* avatar = &image->node();
    const platform::Vec3 p = avatar->localPosition();
    // Mirrored from the right end: width 400 and fill 0.25 give 200 - 100 = 100, less the offset
    // of 10 is 90.
    avatar->setLocalPosition({(w * 0.5f - w * enemyFill_) - enemyIconOffsetX, p.y, 0});
  }
}

}  // namespace game
