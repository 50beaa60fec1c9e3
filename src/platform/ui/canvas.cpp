#include "platform/ui/canvas.h"

#include "platform/core/world.h"
#include "platform/ui/ui_rect.h"

#include <algorithm>

namespace platform {

float canvasScale(Vec2 referenceSize, Vec2 screenSize) {
  if (referenceSize.x <= 0 || referenceSize.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
  return std::min(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y);
}

Vec2 canvasSizeFor(Vec2 referenceSize, Vec2 screenSize) {
  if (screenSize.x <= 0 || screenSize.y <= 0) return referenceSize;
  return screenSize / canvasScale(referenceSize, screenSize);
}

Vec2 screenToCanvas(Vec2 screenPixels, Vec2 screenSize, Vec2 referenceSize) {
  const float s = canvasScale(referenceSize, screenSize);
  return {(screenPixels.x - screenSize.x * 0.5f) / s, (screenSize.y * 0.5f - screenPixels.y) / s};
}

Vec2 canvasToScreen(Vec2 canvasPoint, Vec2 screenSize, Vec2 referenceSize) {
  const float s = canvasScale(referenceSize, screenSize);
  return {screenSize.x * 0.5f + canvasPoint.x * s, screenSize.y * 0.5f - canvasPoint.y * s};
}

void Canvas::onCreate() {
  if (const auto& size = world().context().screenSize) screenSize_ = *size;
}

Vec2 Canvas::size() const { return worldSpace ? referenceSize : canvasSizeFor(referenceSize, screenSize_); }

float Canvas::scale() const { return worldSpace ? 1.0f : canvasScale(referenceSize, screenSize_); }

Vec2 Canvas::screenToCanvas(Vec2 screenPixels) const {
  return platform::screenToCanvas(screenPixels, screenSize_, referenceSize);
}

Vec2 Canvas::canvasToScreen(Vec2 canvasPoint) const {
  return platform::canvasToScreen(canvasPoint, screenSize_, referenceSize);
}

std::vector<Canvas*> rootCanvases(World& world) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.findComponents<Canvas>()) {
    const Node* parent = c->node().parent();
    if (c->enabled() && !(parent && parent->getInParent<Canvas>())) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    if (a->worldSpace != b->worldSpace) return !a->worldSpace;
    return a->sortingOrder < b->sortingOrder;
  });
  return canvases;
}

void layoutCanvas(World& world, Vec2 screenSize) {
  for (Canvas* c : rootCanvases(world)) {
    c->setScreenSize(screenSize);
    layoutNodeTree(c->node());
  }
}

LayoutGate::CanvasState LayoutGate::stateOf(Canvas& canvas) {
  return {&canvas, canvas.screenSize(), canvas.referenceSize, canvas.worldSpace, canvas.sortingOrder};
}

bool LayoutGate::unchanged(const World& world, Vec2 screenSize) const {
  // The epoch moves whenever a node is destroyed, so the remembered canvases are alive here.
  if (world_ != &world || epoch_ != world.layoutEpoch() || screenSize_ != screenSize) return false;
  for (const CanvasState& state : canvases_)
    if (!(stateOf(*state.canvas) == state)) return false;
  return true;
}

bool LayoutGate::layout(World& world, Vec2 screenSize) {
  if (unchanged(world, screenSize)) return false;
  // Taken before the pass: when the pass itself moves something, the next frame lays out
  // once more, as a pass every frame would, until a pass changes nothing.
  const uint64_t epoch = world.layoutEpoch();
  layoutCanvas(world, screenSize);
  world_ = &world;
  epoch_ = epoch;
  screenSize_ = screenSize;
  canvases_.clear();
  for (Canvas* c : rootCanvases(world)) canvases_.push_back(stateOf(*c));
  return true;
}

void layoutCanvas(World& world) {
  if (const auto& size = world.context().screenSize) {
    layoutCanvas(world, *size);
    return;
  }
  for (Canvas* c : rootCanvases(world)) layoutNodeTree(c->node());
}

}  // namespace platform
