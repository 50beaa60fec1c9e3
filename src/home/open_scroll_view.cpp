/*
 * Folds a panel by its height scale at each tap, or shows it already open when the scene starts.
 * OpenAtNextStart carries that request over a scene load.
 */
#include "home/open_scroll_view.h"

#include "match/match_sounds.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"

namespace game {

void OpenScrollView::onStart() {
  if (!OpenAtNextStart) return;
  // Used up by the first panel to start, so later ones stay as they are.
  OpenAtNextStart = false;
  if (auto* panel = scrollView.get()) {
    panel->setActive(true);
    panel->setLocalScale({1, 1, 1});
    isScrollViewOpen = true;
  }
}

void OpenScrollView::ToggleScrollViewOnClick(platform::Node*) {
  sounds::buttonClick();
  auto* panel = scrollView.get();
  if (panel) {
    auto& tweens = engine().tweens();
    // Stops a fold still in progress; a closing one could otherwise switch off the panel just
    // opened again.
    tweens.killAll(panel->ref());
    if (isScrollViewOpen) {
      const platform::NodeRef n = panel->ref();
      tweens.scaleYTo(n, 0.0f, 0.1f).setEase(platform::Ease::InBack).onComplete([n] {
        if (auto* p = n.get()) p->setActive(false);
      });
    } else {
      panel->setActive(true);
      panel->setLocalScale({1, 0, 1});
      tweens.scaleYTo(panel->ref(), 1.0f, animationDuration).setEase(platform::Ease::OutBounce);
    }
  }
  isScrollViewOpen = !isScrollViewOpen;
}

}  // namespace game
