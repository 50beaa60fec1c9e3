#include "feedback/damage_popup.h"

#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

void DamagePopup::Setup(int damageAmount) {
  if (auto* text = damageText.get()) text->setText(std::to_string(damageAmount));
}

void DamagePopup::onStart() {
  if (auto* text = damageText.get()) textColor = text->color();
  originalScale = node().localScale();
}

void DamagePopup::onFrame(float dt) {
  platform::Node& n = node();
  platform::Vec3 p = n.position();
  p.y += riseSpeed * dt;
  n.setPosition(p);

  // In double: game time grows without end, and a float phase would stutter after hours.
  const float s = static_cast<float>(std::sin(engine().clock().time() * bounceSpeed));
  n.setLocalScale({originalScale.x + bounceAmount * s, originalScale.y + bounceAmount * s, originalScale.z});

  timeElapsed += dt;
  if (timeElapsed <= disappearTime) return;

  // A zero fade length would divide by zero; it means "gone at once".
  const float progress = fadeDuration > 0 ? (timeElapsed - disappearTime) / fadeDuration : 1.0f;
  const float alpha = 1.0f - std::min(1.0f, progress);
  textColor.a = alpha;
  if (auto* text = damageText.get()) text->setColor(textColor);
  if (alpha <= 0 && !n.destroying()) world().destroy(n);
}

}  // namespace game
