#include "platform/ui/canvas.h"

#include "platform/core/world.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_rect.h"

#include <algorithm>

namespace platform {

namespace {
// The part of the window left clear, never less than a pixel each way.
Vec2 clearSize(Vec2 screenSize, const ScreenInsets& insets) {
  return {std::max(screenSize.x - insets.left - insets.right, 1.0f),
          std::max(screenSize.y - insets.top - insets.bottom, 1.0f)};
}
}  // namespace

float canvasScale(Vec2 referenceSize, Vec2 screenSize, const ScreenInsets& insets) {
  if (referenceSize.x <= 0 || referenceSize.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
  // Without insets exactly the plain fit, so that a desktop window lays out as it always has.
  const Vec2 clear = insets.none() ? screenSize : clearSize(screenSize, insets);
  return std::min(clear.x / referenceSize.x, clear.y / referenceSize.y);
}

Vec2 canvasSizeFor(Vec2 referenceSize, Vec2 screenSize, const ScreenInsets& insets) {
  if (screenSize.x <= 0 || screenSize.y <= 0) return referenceSize;
  return screenSize / canvasScale(referenceSize, screenSize, insets);
}

Vec2 screenToCanvas(Vec2 screenPixels, Vec2 screenSize, Vec2 referenceSize, const ScreenInsets& insets) {
  const float s = canvasScale(referenceSize, screenSize, insets);
  return {(screenPixels.x - screenSize.x * 0.5f) / s, (screenSize.y * 0.5f - screenPixels.y) / s};
}

Vec2 canvasToScreen(Vec2 canvasPoint, Vec2 screenSize, Vec2 referenceSize, const ScreenInsets& insets) {
  const float s = canvasScale(referenceSize, screenSize, insets);
  return {screenSize.x * 0.5f + canvasPoint.x * s, screenSize.y * 0.5f - canvasPoint.y * s};
}

void Canvas::onCreate() {
  if (const auto& size = world().context().screenSize) screenSize_ = *size;
  safeInsets_ = world().context().safeInsets;
  world().enroll(*this);
}

void Canvas::onDestroy() { world().withdraw(*this); }

bool Canvas::landscapeAt(Vec2 screenSize) const {
  const bool hasLandscape = landscapeReferenceSize.x > 0 && landscapeReferenceSize.y > 0;
  return !worldSpace && hasLandscape && screenSize.y > 0 && screenSize.x / screenSize.y >= landscapeFrom;
}

Vec2 Canvas::referenceFor(Vec2 screenSize) const {
  return landscapeAt(screenSize) ? landscapeReferenceSize : referenceSize;
}

Vec2 Canvas::size() const {
  return worldSpace ? referenceSize : canvasSizeFor(activeReferenceSize(), screenSize_, safeInsets_);
}

float Canvas::scale() const { return worldSpace ? 1.0f : canvasScale(activeReferenceSize(), screenSize_, safeInsets_); }

Vec2 Canvas::screenToCanvas(Vec2 screenPixels) const {
  return platform::screenToCanvas(screenPixels, screenSize_, activeReferenceSize(), safeInsets());
}

Vec2 Canvas::canvasToScreen(Vec2 canvasPoint) const {
  return platform::canvasToScreen(canvasPoint, screenSize_, activeReferenceSize(), safeInsets());
}

Rect Canvas::clearOfInsets(Rect r) const {
  const ScreenInsets insets = safeInsets();
  if (insets.none()) return r;
  // Window pixels to reference pixels; y is up on the canvas, so the top inset lowers max.y.
  const float s = scale();
  Rect clear{{r.min.x + insets.left / s, r.min.y + insets.bottom / s},
             {r.max.x - insets.right / s, r.max.y - insets.top / s}};
  clear.max = glm::max(clear.max, clear.min);
  return clear;
}

const Canvas* rootCanvasOf(const Node& node) {
  const Canvas* found = nullptr;
  for (const Node* n = &node; n; n = n->parent())
    if (const auto* c = n->get<Canvas>()) found = c;
  return found;
}

namespace {
// A node's place in the scene's depth-first order: the sibling indices from its root down.
std::vector<int> treePath(const Node& node) {
  std::vector<int> path;
  for (const Node* n = &node; n; n = n->parent()) path.push_back(n->siblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}
}  // namespace

std::vector<Canvas*> rootCanvases(World& world) {
  std::vector<std::pair<std::vector<int>, Canvas*>> found;
  for (Canvas* c : world.enrolled<Canvas>()) {
    const Node* parent = c->node().parent();
    if (c->enabled() && c->node().activeInHierarchy() && !(parent && parent->getInParent<Canvas>()))
      found.emplace_back(treePath(c->node()), c);
  }
  // Scene order first (a canvas's components in the order they were added), as a search
  // of the tree would find them.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> canvases;
  canvases.reserve(found.size());
  for (const auto& f : found) canvases.push_back(f.second);
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    if (a->worldSpace != b->worldSpace) return !a->worldSpace;
    return a->sortingOrder < b->sortingOrder;
  });
  return canvases;
}

void layoutCanvas(World& world, Vec2 screenSize) {
  for (Canvas* c : rootCanvases(world)) {
    c->setScreenSize(screenSize);
    c->setSafeInsets(world.context().safeInsets);
    layoutNodeTree(c->node());
  }
}

LayoutGate::CanvasState LayoutGate::stateOf(Canvas& canvas) {
  return {&canvas,           canvas.node().id(),  canvas.screenSize(),   canvas.activeReferenceSize(),
          canvas.safeInsets(), canvas.worldSpace, canvas.sortingOrder, true};
}

namespace {
// Where a change at `node` must be laid out again: nullptr when no root canvas holds it,
// the canvas node itself for a change there, else the node, or its parent when the
// parent's layout container places it.
template <typename State>
Node* layoutRegion(Node& node, const std::vector<State>& canvases, const State*& holder) {
  Node* top = nullptr;
  for (Node* n = &node; n; n = n->parent())
    if (n->get<Canvas>()) top = n;
  holder = nullptr;
  if (!top) return nullptr;
  for (const State& c : canvases)
    if (&c.canvas->node() == top) holder = &c;
  if (!holder) return nullptr;  // an inactive or disabled canvas is not laid out
  if (&node == top) return top;
  Node* parent = node.parent();
  if (parent->get<UiRect>())
    if (const auto* group = parent->get<LayoutGroup>(); group && group->enabled()) return parent;
  return &node;
}
}  // namespace

bool LayoutGate::layout(World& world, Vec2 screenSize) {
  World::LayoutChanges changes = world.takeLayoutChanges();
  const bool fresh = world_ != &world;
  const ScreenInsets insets = world.context().safeInsets;
  const bool everything = fresh || changes.overflow || screenSize != screenSize_ || insets != safeInsets_;
  // Destroying a node moves the hierarchy epoch, so with the epoch unchanged the canvases
  // remembered are alive and still the root canvases, in the same order.
  const bool sameList = !fresh && world.hierarchyEpoch() == hierarchyEpoch_;
  if (!sameList) {
    const std::vector<Canvas*> canvases = rootCanvases(world);
    std::vector<CanvasState> states;
    states.reserve(canvases.size());
    for (Canvas* c : canvases) {
      CanvasState now = stateOf(*c);
      now.laidOut = !everything && std::find(canvases_.begin(), canvases_.end(), now) != canvases_.end();
      states.push_back(now);
    }
    canvases_ = std::move(states);
  } else {
    // The same canvases: each compares with its own last state (the canvas pointer, and
    // with it the node, is the same).
    for (CanvasState& state : canvases_) {
      const Canvas& c = *state.canvas;
      state.laidOut = !everything && state.screenSize == c.screenSize() && state.referenceSize == c.activeReferenceSize() &&
                      state.safeInsets == c.safeInsets() && state.worldSpace == c.worldSpace &&
                      state.sortingOrder == c.sortingOrder;
    }
  }
  hierarchyEpoch_ = world.hierarchyEpoch();

  // Canvases laid out whole: every one when the screen changed, else those that are new
  // to the list or whose settings changed.
  bool anyWhole = false;
  for (CanvasState& state : canvases_) {
    if (state.laidOut) continue;
    state.canvas->setScreenSize(screenSize);
    state.canvas->setSafeInsets(insets);
    layoutNodeTree(state.canvas->node());
    state = stateOf(*state.canvas);
    state.laidOut = false;  // marks it as laid out whole for the regions below
    anyWhole = true;
  }

  regions_.clear();
  for (NodeId id : changes.nodes) {
    Node* node = world.resolve(id);
    if (!node) continue;
    const CanvasState* holder = nullptr;
    Node* region = layoutRegion(*node, canvases_, holder);
    if (!region || !holder->laidOut) continue;
    if (std::find(regions_.begin(), regions_.end(), region) == regions_.end()) regions_.push_back(region);
  }
  // A region inside another is laid out with it.
  size_t laidOut = 0;
  for (Node* r : regions_) {
    if (std::any_of(regions_.begin(), regions_.end(), [r](const Node* o) { return r->isDescendantOf(o); })) continue;
    layoutNodeTree(*r);
    ++laidOut;
  }

  world_ = &world;
  screenSize_ = screenSize;
  safeInsets_ = insets;
  for (CanvasState& state : canvases_) state.laidOut = true;
  return anyWhole || laidOut > 0;
}

void layoutCanvas(World& world) {
  if (const auto& size = world.context().screenSize) {
    layoutCanvas(world, *size);
    return;
  }
  for (Canvas* c : rootCanvases(world)) layoutNodeTree(c->node());
}

}  // namespace platform
