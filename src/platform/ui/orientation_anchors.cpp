/*
 * Checks the canvas shape at start and on every frame, and writes one of two placements to the
 * node's rect only when the choice changes.
 */
#include "platform/ui/orientation_anchors.h"

#include "platform/core/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace platform {

void OrientationAnchors::onStart() { apply(); }

void OrientationAnchors::onFrame(float) { apply(); }

void OrientationAnchors::apply() {
  const Canvas* canvas = rootCanvasOf(node());
  auto* rect = node().get<UiRect>();
  // Leaving before applied_ is set means the next frame tries again.
  if (!canvas || !rect) return;
  const Vec2 size = canvas->size();
  const bool turns = canvas->landscapeReferenceSize.x > 0 && canvas->landscapeReferenceSize.y > 0;
  // Without a landscape reference, a 1600 by 900 canvas gives 1.78, which is wide at the default
  // 1; a zero height counts as portrait.
  const bool wide = turns ? canvas->inLandscape() : size.y > 0 && size.x / size.y >= landscapeFrom;
  const int wanted = wide ? 1 : 0;
  if (wanted == applied_) return;
  applied_ = wanted;
  const RectPlacement& p = wanted ? landscape : portrait;
  rect->setAnchors(p.anchorMin, p.anchorMax);
  rect->setAnchoredPosition(p.anchoredPosition);
  if (p.sizeDelta) rect->setSizeDelta(*p.sizeDelta);
  if (p.fontSize)
    if (auto* text = node().get<UiText>()) text->setFontSize(*p.fontSize);
}

}  // namespace platform
