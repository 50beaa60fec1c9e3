/*
 * Finds which element takes a tap at a point. The public searches all go through raycast, which
 * asks a callback for the point in each canvas it tries. It takes the canvases from last to first,
 * topmostCatcher picks the node, and buttonFor climbs from there to a button. The hitTest pair
 * then narrows the result to a button that accepts taps now.
 */
#include "platform/ui/hit_test.h"

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

#include <cmath>
#include <functional>

namespace platform {

bool UiHit::pressesButton() const { return button && button->acceptsTaps(); }

bool rectContains(const UiRect& rect, const Canvas& canvas, Vec2 canvasPoint) {
  // Screen canvases are drawn straight on, so a corner's canvas-plane position is its x, y
  // in the canvas node's space. The drawn rect is a parallelogram there (affine transform);
  // solve for the point's coordinates along two of its edges.
  const Mat4 toCanvas = glm::inverse(canvas.node().worldMatrix());
  const auto corners = rect.worldCorners();
  auto flat = [&toCanvas](Vec3 w) {
    const Vec4 c = toCanvas * Vec4(w, 1);
    return Vec2(c.x, c.y);
  };
  // u and v are taken as the two edges meeting at corner 0, so worldCorners must go round the rect
  // in order.
  const Vec2 origin = flat(corners[0]);
  const Vec2 u = flat(corners[1]) - origin;
  const Vec2 v = flat(corners[3]) - origin;
  const float det = u.x * v.y - u.y * v.x;
  // The negated comparison also turns away a NaN determinant, which would slip past a plain `<=`
  // test.
  if (!(std::abs(det) > 1e-6f)) return false;  // collapsed (zero scale) or edge-on
  const Vec2 d = canvasPoint - origin;
  // Solves d = a*u + b*v. With u = (100, 0), v = (0, 50) and d = (25, 40), det is 5000, a is 0.25
  // and b is 0.8, so the point is inside; d = (25, 60) gives b = 1.2, outside.
  const float a = (d.x * v.y - d.y * v.x) / det;
  const float b = (u.x * d.y - u.y * d.x) / det;
  return a >= 0 && a <= 1 && b >= 0 && b <= 1;
}

namespace {

bool catchesTaps(const Node& node) {
  if (const auto* image = node.get<UiImage>(); image && image->enabled() && image->raycastTarget()) return true;
  if (const auto* text = node.get<UiText>(); text && text->enabled() && text->raycastTarget()) return true;
  if (const auto* button = node.get<UiButton>(); button && button->enabled()) return true;
  return false;
}

// Disabled buttons are passed over and the climb goes on. The canvas node itself is still checked
// before the loop stops, so a button above the canvas is not found.
UiButton* buttonFor(Node& node, const Node& canvasNode) {
  for (Node* n = &node; n; n = n->parent()) {
    if (auto* b = n->get<UiButton>(); b && b->enabled()) return b;
    if (n == &canvasNode) break;
  }
  return nullptr;
}

// Topmost first: children from the last, each child's subtree before the node itself.
Node* topmostCatcher(Node& node, const Canvas& canvas, Vec2 point) {
  // Returning here drops the whole subtree, so neither a node being destroyed nor its children can
  // catch a tap.
  if (!node.activeInHierarchy() || node.destroying()) return nullptr;
  if (const auto* g = node.get<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts()) return nullptr;
  const auto& children = node.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (Node* hit = topmostCatcher(**it, canvas, point)) return hit;
  // The children were searched without looking at this rect, so one that sticks out of its parent
  // still catches taps.
  if (const auto* rect = node.get<UiRect>(); rect && catchesTaps(node) && rectContains(*rect, canvas, point)) return &node;
  return nullptr;
}

UiHit raycast(World& world, const std::function<Vec2(const Canvas&)>& pointIn) {
  const auto canvases = rootCanvases(world);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    if (canvas->worldSpace) continue;
    if (Node* hit = topmostCatcher(canvas->node(), *canvas, pointIn(*canvas)))
      return {hit, canvas, buttonFor(*hit, canvas->node())};
  }
  return {};
}

}  // namespace

UiHit raycastUi(World& world, Vec2 canvasPoint) {
  return raycast(world, [canvasPoint](const Canvas&) { return canvasPoint; });
}

UiButton* hitTest(World& world, Vec2 canvasPoint) {
  const UiHit hit = raycastUi(world, canvasPoint);
  return hit.pressesButton() ? hit.button : nullptr;
}

UiHit raycastUiScreen(World& world, Vec2 screenPixels, Vec2 screenSize) {
  return raycast(world, [&](const Canvas& c) {
    return platform::screenToCanvas(screenPixels, screenSize, c.referenceFor(screenSize), c.safeInsets());
  });
}

UiButton* hitTestScreen(World& world, Vec2 screenPixels, Vec2 screenSize) {
  const UiHit hit = raycastUiScreen(world, screenPixels, screenSize);
  return hit.pressesButton() ? hit.button : nullptr;
}

}  // namespace platform
