/*
 * Walks the scene tree depth first and turns what can be drawn into DrawItems, then sorts them.
 * collect appends to one shared vector, root after root, so the order of the walk settles ties in
 * the sort. An inactive node, or one being destroyed, cuts off its whole branch.
 */
#include "platform/draw/draw_list.h"

#include "platform/core/world.h"
#include "platform/draw/beam_line.h"
#include "platform/draw/particle_effect.h"
#include "platform/draw/skeleton_animation.h"
#include "platform/draw/sprite.h"
#include "platform/ui/canvas.h"

#include <algorithm>

namespace platform {

namespace {

void collect(const Node& node, std::vector<DrawItem>& out) {
  if (!node.activeInHierarchy() || node.destroying()) return;
  for (const auto& owned : node.components()) {
    const Component* c = owned.get();
    // Skips this component alone: a disabled canvas does not stop the walk, so sprites on the
    // nodes below it are still collected.
    if (!c->enabled()) continue;
    DrawItem item;
    item.node = &node;
    if (const auto* s = dynamic_cast<const Sprite*>(c)) {
      if (!s->visible || s->color.a <= 0) continue;
      item.kind = DrawItem::Kind::Sprite;
      item.sortingOrder = s->sortingOrder;
      item.sprite = s;
    } else if (const auto* p = dynamic_cast<const ParticleEffect*>(c)) {
      if (p->particles().empty()) continue;
      item.kind = DrawItem::Kind::Particles;
      item.sortingOrder = p->settings.sortingOrder;
      item.particles = p;
    } else if (const auto* b = dynamic_cast<const BeamLine*>(c)) {
      if (b->positionCount() < 2) continue;
      item.kind = DrawItem::Kind::Beam;
      item.sortingOrder = b->sortingOrder;
      item.beam = b;
    } else if (const auto* k = dynamic_cast<const SkeletonAnimation*>(c)) {
      item.kind = DrawItem::Kind::Skeleton;
      item.sortingOrder = k->sortingOrder;
      item.skeleton = k;
    } else if (const auto* v = dynamic_cast<const Canvas*>(c)) {
      // Returning, not continuing, leaves out the node's remaining components and all its
      // children. Items from components placed before the canvas are already in the list and stay
      // there.
      if (!v->worldSpace) return;  // screen canvases and everything below them draw on top
      item.kind = DrawItem::Kind::WorldCanvas;
      item.sortingOrder = v->sortingOrder;
      item.canvas = v;
      item.matrix = node.worldMatrix();
      out.push_back(item);
      return;  // the canvas's subtree is UI, drawn from its own list
    } else {
      continue;
    }
    item.matrix = node.worldMatrix();
    out.push_back(item);
  }
  for (const Node* child : node.children()) collect(*child, out);
}

}  // namespace

std::vector<DrawItem> collectDrawItems(World& world) {
  std::vector<DrawItem> out;
  for (const Node* root : world.roots()) collect(*root, out);
  // The sort must be stable to keep scene order among equals: items A, B, C with orders 1, 0, 1
  // come out as B, A, C.
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
  return out;
}

}  // namespace platform
