/*
 * Compares the canvas's shape with the threshold every frame, but writes to the rect only when the
 * outcome changes.
 */
#include "platform/ui/orientation_anchors.h"

#include "platform/core/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace platform {

namespace {

// Keeps climbing past the first canvas found, so the outermost one decides.
const Canvas* rootCanvasOf(const Node& node) {
  const Canvas* found = nullptr;
  for (const Node* n = &node; n; n = n->parent())
    if (const auto* c = n->get<Canvas>()) found = c;
  return found;
}

}  // namespace

void OrientationAnchors::onStart() { apply(); }

void OrientationAnchors::onFrame(float) { apply(); }

void OrientationAnchors::apply() {
  const Canvas* canvas = rootCanvasOf(node());
  auto* rect = node().get<UiRect>();
  if (!canvas || !rect) return;
  const Vec2 size = canvas->size();
  // A canvas of 1920 x 1080 gives 1.78, landscape at the default threshold; zero height counts as
  // portrait.
  const int wanted = size.y > 0 && size.x / size.y >= landscapeFrom ? 1 : 0;
  if (wanted == applied_) return;
  applied_ = wanted;
  const RectPlacement& p = wanted ? landscape : portrait;
  rect->setAnchors(p.anchorMin, p.anchorMax);
  rect->setAnchoredPosition(p.anchoredPosition);
}

}  // namespace platform
