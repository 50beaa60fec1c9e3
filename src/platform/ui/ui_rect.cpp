#include "platform/ui/ui_rect.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"

namespace platform {

void UiRect::onCreate() {
  node().setLayoutWatched();
  refresh();
}

void UiRect::changed() { node().world().noteLayoutChange(node()); }

Vec2 UiRect::anchoredPosition() const {
  if (!written_) return anchoredPosition_;
  const Vec3 local = node().localPosition();
  // Counts a direct move not yet adopted: stored x 10, written x 50 and node x 55 read as 15.
  return anchoredPosition_ + (Vec2(local.x, local.y) - *written_);
}

void UiRect::setAnchorMin(Vec2 v) {
  changed();
  adoptNodeMove();
  anchorMin_ = v;
  refresh();
}

void UiRect::setAnchorMax(Vec2 v) {
  changed();
  adoptNodeMove();
  anchorMax_ = v;
  refresh();
}

void UiRect::setAnchors(Vec2 min, Vec2 max) {
  changed();
  adoptNodeMove();
  anchorMin_ = min;
  anchorMax_ = max;
  refresh();
}

void UiRect::setPivot(Vec2 v) {
  changed();
  adoptNodeMove();
  pivot_ = v;
  refresh();
}

void UiRect::setAnchoredPosition(Vec2 v) {
  changed();
  anchoredPosition_ = v;
  written_.reset();  // the new value wins over any direct move made since the last layout
  applySelf();       // children are placed relative to this node, so they do not move
}

void UiRect::setSizeDelta(Vec2 v) {
  changed();
  adoptNodeMove();
  sizeDelta_ = v;
  refresh();
}

void UiRect::setSize(Vec2 size) {
  // sizeDelta holds only what the anchors do not supply: with anchors 0 to 1 in a parent 300 wide,
  // a width of 200 stores -100.
  const Vec2 span = (anchorMax_ - anchorMin_) * parentRect().size();
  setSizeDelta(size - span);
}

Rect UiRect::rect() const { return Rect::fromMinSize(-pivot_ * size_, size_); }

namespace {

// The screen canvas whose whole area `node` spans: the canvas itself, or a rect stretched over
// a parent that does (a full-screen backdrop, a screen's root, wherever it has slid to).
const Canvas* screenSpannedBy(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (const auto* canvas = n->get<Canvas>()) return canvas->worldSpace ? nullptr : canvas;
    const auto* rect = n->get<UiRect>();
    if (!rect || rect->anchorMin() != Vec2{0, 0} || rect->anchorMax() != Vec2{1, 1} || rect->sizeDelta() != Vec2{0, 0})
      return nullptr;
  }
  return nullptr;
}

}  // namespace

Rect UiRect::parentRect() const {
  const Node* parent = node().parent();
  if (!parent) return {};
  Rect r;
  if (const auto* rect = parent->get<UiRect>())
    r = rect->rect();
  else if (const auto* canvas = parent->get<Canvas>())
    r = canvas->rect();
  else
    return {};
  // An element anchored to a point of the screen (a corner, an edge, the middle) keeps out of
  // a notch and a home bar; what stretches over the screen still runs under them.
  if (anchorMin_ == anchorMax_)
    if (const Canvas* canvas = screenSpannedBy(*parent)) return canvas->clearOfInsets(r);
  return r;
}

std::array<Vec3, 4> UiRect::worldCorners() const {
  const Rect r = rect();
  const Mat4& m = node().worldMatrix();
  auto at = [&m](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
  return {at(r.min.x, r.min.y), at(r.max.x, r.min.y), at(r.max.x, r.max.y), at(r.min.x, r.max.y)};
}

void UiRect::adoptNodeMove() {
  if (!written_) return;
  const Vec3 local = node().localPosition();
  anchoredPosition_ += Vec2(local.x, local.y) - *written_;
  // Moving written_ along keeps a second adoption, such as the one in applySelf(), from adding the
  // same offset twice.
  written_ = Vec2(local.x, local.y);
}

void UiRect::applySelf() {
  // The canvas's own rect is the canvas; its node is placed by whoever owns the canvas.
  if (const auto* canvas = node().get<Canvas>()) {
    size_ = canvas->size();
    pivot_ = {0.5f, 0.5f};
    return;
  }
  // Must precede the position write below, which would otherwise wipe out a direct move.
  adoptNodeMove();
  const Rect parent = parentRect();
  const Vec2 boxMin = parent.min + anchorMin_ * parent.size();
  const Vec2 boxMax = parent.min + anchorMax_ * parent.size();
  size_ = boxMax - boxMin + sizeDelta_;
  // The pivot is taken across the anchor box, not across the final size.
  const Vec2 pivotPoint = boxMin + (boxMax - boxMin) * pivot_ + anchoredPosition_;
  const Vec3 local = node().localPosition();
  if (local.x != pivotPoint.x || local.y != pivotPoint.y) node().setLocalPosition({pivotPoint.x, pivotPoint.y, local.z});
  written_ = pivotPoint;
}

void UiRect::refresh() {
  applySelf();
  // The group goes first, because the loop below lays out each child's subtree from the box that
  // child was given.
  if (auto* group = node().get<LayoutGroup>(); group && group->enabled()) group->arrangeChildren(*this);
  // Inactive children are laid out too, so that they show in place when activated.
  for (Node* child : node().children()) layoutNodeTree(*child);
}

// Stops at the first UiRect on a branch, since its refresh() carries on into the children.
void layoutNodeTree(Node& node) {
  if (auto* rect = node.get<UiRect>()) {
    rect->refresh();
    return;
  }
  for (Node* child : node.children()) layoutNodeTree(*child);
}

void UiRect::placeInParent(Vec2 boxMin, Vec2 boxSize) {
  const Rect parent = parentRect();
  anchorMin_ = anchorMax_ = {0.5f, 0.5f};
  sizeDelta_ = boxSize;
  // With both anchors at the centre the anchor box is a point: a box from 20, 40 wide, with pivot
  // 0.5 in a parent centred at 50, gives -10.
  anchoredPosition_ = boxMin + pivot_ * boxSize - parent.center();
  // Keeps applySelf() from adding an earlier direct move to the position just assigned.
  written_.reset();
  applySelf();  // the layout that called this lays out the subtree next
}

}  // namespace platform
