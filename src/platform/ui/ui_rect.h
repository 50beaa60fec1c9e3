// The layout rectangle of an interface element, relative to its parent's rectangle.
//
// Units are reference pixels, y up. The parent rectangle is the UiRect of the parent node,
// or the canvas rectangle when the parent node carries the Canvas (centred on the canvas
// node, canvas-sized); a node with neither as parent is laid out against a zero-sized
// rectangle at its parent's origin.
//
//   anchor box   = parent.min + anchorMin * parent.size  ..  parent.min + anchorMax * parent.size
//   size         = (anchorMax - anchorMin) * parent.size + sizeDelta
//   pivot point  = anchor box corner lerped by pivot + anchoredPosition   (parent-local)
//
// The rect drives its node's local position: the pivot point becomes the node's local x and
// y (z is left alone), so node.position() of an element under a screen-space canvas is in
// canvas coordinates. The node's scale and rotation then apply to the drawn and hit-tested
// rectangle through the node's world matrix; they are not part of the layout.
//
// Setters take effect at once (this rect and its subtree are laid out again). A direct move
// of the node's local position, for instance by a tween, is adopted into anchoredPosition
// at the next layout, so either way of moving an element works.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/rect.h"

#include <array>
#include <optional>

namespace platform {

class Node;

class UiRect : public Component {
 public:
  void onCreate() override;

  [[nodiscard]] Vec2 anchorMin() const { return anchorMin_; }
  [[nodiscard]] Vec2 anchorMax() const { return anchorMax_; }
  [[nodiscard]] Vec2 pivot() const { return pivot_; }
  [[nodiscard]] Vec2 anchoredPosition() const;
  [[nodiscard]] Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 v);
  void setAnchoredPosition(Vec2 v);
  void setSizeDelta(Vec2 v);
  // Sets sizeDelta so that the rect gets this size under its current anchors and parent.
  void setSize(Vec2 size);
  void setWidth(float width) { setSize({width, size().y}); }
  void setHeight(float height) { setSize({size().x, height}); }

  // Result of the last layout: the rectangle in the node's own local space (the pivot at
  // the origin) and its size.
  [[nodiscard]] Rect rect() const;
  [[nodiscard]] Vec2 size() const { return size_; }
  [[nodiscard]] float width() const { return size_.x; }
  [[nodiscard]] float height() const { return size_.y; }
  // The parent rectangle in the parent node's local space. For a rect anchored to a point
  // (anchorMin == anchorMax) of a parent that spans the whole screen canvas (the canvas, or a
  // rect stretched over it), the part of it clear of the screen's safe insets (a notch, a
  // home bar): corners, edges and middle are those of what the player can see.
  [[nodiscard]] Rect parentRect() const;
  // The four corners (min-min, max-min, max-max, min-max) in world space, through the
  // node's world matrix: for a screen-space canvas these are canvas coordinates.
  [[nodiscard]] std::array<Vec3, 4> worldCorners() const;

  // Lays out this rect, any layout container on its node, and its whole subtree now.
  void refresh();
  // Used by layout containers: gives the rect this box in the parent's local space,
  // overriding anchors (centred), anchoredPosition and sizeDelta. Lays out this rect only;
  // the container's layout goes on to its subtree.
  void placeInParent(Vec2 boxMin, Vec2 boxSize);

 private:
  void adoptNodeMove();
  void applySelf();
  // A setter ran: a layout container above may place this rect differently now.
  void changed();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
  Vec2 size_{100, 100};
  // The local position that the layout last wrote; unset until the first layout.
  std::optional<Vec2> written_;
};

// Lays out every rect in the subtree of `node` (its own rect included); plain nodes in
// between are passed through.
void layoutNodeTree(Node& node);

}  // namespace platform
