/*
 * Moves the wizard with tweens on its node: an endless hover, and one-second moves that end the
 * hover first and do not restart it.
 */
#include "units/plasma_wizard.h"

#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"

namespace game {

// The figure grows in from the tower generator's own scale tween; nothing to do here.
void PlasmaWizard::onCreate() {}

void PlasmaWizard::onStart() { Instance = ref<PlasmaWizard>(); }

void PlasmaWizard::StartHoverEffect() {
  // Swings without end between the current height and hoverDistance above it.
  hoverTween = engine().tweens().moveYTo(node().ref(), node().position().y + hoverDistance, hoverDuration)
                   .setEase(platform::Ease::InOutSine).setLoops(-1, platform::LoopType::Yoyo);
}

void PlasmaWizard::MoveUp() {
  // Both tweens drive the node's y, so the hover has to go before the rise begins.
  if (engine().tweens().isPlaying(hoverTween)) engine().tweens().kill(hoverTween);
  const float y = node().position().y + moveAmount;
  engine().tweens().moveYTo(node().ref(), y, 1.0f).setEase(platform::Ease::OutBack);
}

void PlasmaWizard::StopHoverAndMove(platform::Vec3 newposition) {
  if (engine().tweens().isPlaying(hoverTween)) engine().tweens().kill(hoverTween);
  engine().tweens().moveTo(node().ref(), newposition, 1.0f).setEase(platform::Ease::InOutQuad);
}

}  // namespace game
