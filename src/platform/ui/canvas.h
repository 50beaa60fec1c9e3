// The root of an interface tree.
//
// A screen-space canvas (the default) is drawn on top of the world, in canvas coordinates:
// reference pixels, origin at the canvas centre, y up. Its node keeps an identity transform,
// so node.position() of every element below it is a canvas point.
//
// Fitting to the window: scale = min(screenW / refW, screenH / refH) screen pixels per
// reference pixel, so the whole reference area is always visible; the canvas then grows
// along the other axis (size = screen / scale) so that elements anchored to an edge stay at
// the window's edge. A portrait window of the reference aspect (540 x 960, 1080 x 1920) gets
// exactly the reference size; width-matching would give the same there.
//
// A screen whose edges something covers (a phone's notch and home bar: safe insets, in window
// pixels) fits the reference into the part left clear instead, so the scale may be a little
// smaller; the canvas still spans the whole window, so that backgrounds run under the notch.
// Point-anchored elements of the screen are placed in the clear part (UiRect::parentRect).
//
// A canvas may carry a second reference for landscape windows (landscapeReferenceSize, from
// `landscapeFrom` width over height on). Fitted as a whole into a wide window, a portrait
// reference makes everything as small as the window is short; with the landscape reference
// the window's short side is the reference's short side again, so the interface keeps its
// size on screen and the content arranges itself for the wide shape (OrientationAnchors).
//
// A world-space canvas keeps its reference size and is placed, scaled and turned by its
// node like any object (a node scale of 0.01 makes one reference pixel a hundredth of a
// world unit); the drawing list sorts it among the sprites. Taps never reach it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/screen_insets.h"
#include "platform/ui/rect.h"

#include <cstdint>
#include <vector>

namespace platform {

class World;

inline const Vec2 kReferenceSize{1080, 1920};

// Screen pixels per reference pixel for a window of `screenSize` pixels, whose `insets` are
// covered: the reference fits the part left clear.
float canvasScale(Vec2 referenceSize, Vec2 screenSize, const ScreenInsets& insets = {});
// The canvas size in reference pixels for that window (without insets one axis equals the
// reference; with them the clear part holds the reference).
Vec2 canvasSizeFor(Vec2 referenceSize, Vec2 screenSize, const ScreenInsets& insets = {});
// Window pixels (origin top left, y down) to canvas coordinates (origin centre, y up).
Vec2 screenToCanvas(Vec2 screenPixels, Vec2 screenSize, Vec2 referenceSize = kReferenceSize,
                    const ScreenInsets& insets = {});
Vec2 canvasToScreen(Vec2 canvasPoint, Vec2 screenSize, Vec2 referenceSize = kReferenceSize,
                    const ScreenInsets& insets = {});

class Canvas : public Component {
 public:
  Vec2 referenceSize{1080, 1920};
  // (0, 0): none, the one reference serves every shape.
  Vec2 landscapeReferenceSize{0, 0};
  float landscapeFrom = 1.2f;  // window width / height from which the landscape reference applies
  bool worldSpace = false;
  // Among screen canvases, higher orders are drawn later and take taps first; world-space
  // canvases sort by it among the sprites.
  int sortingOrder = 0;

  // Takes the world's screen size (WorldContext), when it has one, and enrols with the
  // world so that rootCanvases finds it without a search.
  void onCreate() override;
  void onDestroy() override;

  // The window size in pixels; (0, 0) until known, which lays out at the reference size.
  [[nodiscard]] Vec2 screenSize() const { return screenSize_; }
  // Changes the canvas size; call layoutCanvas afterwards (UiInput::dispatch does it).
  void setScreenSize(Vec2 screenSize) { screenSize_ = screenSize; }
  // The window's covered edges, in its pixels (the world's, WorldContext::safeInsets, taken by
  // the layout pass); none on a world-space canvas.
  [[nodiscard]] ScreenInsets safeInsets() const { return worldSpace ? ScreenInsets{} : safeInsets_; }
  void setSafeInsets(ScreenInsets insets) { safeInsets_ = insets; }
  // The reference the canvas fits to the window now: the landscape one on a wide enough
  // window when there is one, else referenceSize.
  [[nodiscard]] Vec2 activeReferenceSize() const { return referenceFor(screenSize_); }
  [[nodiscard]] Vec2 referenceFor(Vec2 screenSize) const;
  // Whether the landscape reference applies now, or would on a window of `screenSize`.
  [[nodiscard]] bool inLandscape() const { return landscapeAt(screenSize_); }
  [[nodiscard]] bool landscapeAt(Vec2 screenSize) const;
  // Canvas size in reference pixels.
  [[nodiscard]] Vec2 size() const;
  // The canvas rectangle in the canvas node's local space, centred on the origin.
  [[nodiscard]] Rect rect() const { return Rect::fromCenter({0, 0}, size()); }
  // The part of rect() clear of the safe insets; the whole rect when there are none.
  [[nodiscard]] Rect safeRect() const { return clearOfInsets(rect()); }
  // `r` (a rect as wide and tall as the canvas, anywhere) less the safe insets on each side.
  [[nodiscard]] Rect clearOfInsets(Rect r) const;
  // Screen pixels per reference pixel (1 for a world-space canvas or an unknown screen).
  [[nodiscard]] float scale() const;
  [[nodiscard]] Vec2 screenToCanvas(Vec2 screenPixels) const;
  [[nodiscard]] Vec2 canvasToScreen(Vec2 canvasPoint) const;

 private:
  Vec2 screenSize_{0, 0};
  ScreenInsets safeInsets_;
};

// The layout pass: every active canvas takes the screen size (and the world's safe insets)
// and lays out its whole tree (rects, layout containers). The input dispatch runs it before hit testing; a renderer
// runs it before drawing. The one-argument form uses the engine's screen size when the
// world has an engine, else each canvas's last one.
void layoutCanvas(World& world, Vec2 screenSize);
void layoutCanvas(World& world);

// The layout pass of the frame loop. The first run lays out every root canvas; later runs
// lay out only where the world noted a change since the last run (World::takeLayoutChanges:
// one gate per world): the changed node's rect and its subtree, or its parent's when the
// parent's layout container places it. A canvas that is new to the list, whose settings
// changed or that gets another screen size or other safe insets is laid out whole, like layoutCanvas. Layout
// container settings changed on a live container take effect with the next change there,
// or at once with LayoutGroup::arrange().
class LayoutGate {
 public:
  // True when anything was laid out.
  bool layout(World& world, Vec2 screenSize);

 private:
  struct CanvasState {
    Canvas* canvas;
    NodeId node;
    Vec2 screenSize;
    Vec2 referenceSize;
    ScreenInsets safeInsets;
    bool worldSpace;
    int sortingOrder;
    // During a pass: false while the canvas is to be (or has just been) laid out whole.
    bool laidOut;
    bool operator==(const CanvasState& o) const {
      return canvas == o.canvas && node == o.node && screenSize == o.screenSize && referenceSize == o.referenceSize &&
             safeInsets == o.safeInsets &&
             worldSpace == o.worldSpace && sortingOrder == o.sortingOrder;
    }
  };
  static CanvasState stateOf(Canvas& canvas);

  const World* world_ = nullptr;
  uint64_t hierarchyEpoch_ = 0;
  Vec2 screenSize_{0, 0};
  ScreenInsets safeInsets_;
  std::vector<CanvasState> canvases_;  // the root canvases, in order, as last laid out
  std::vector<Node*> regions_;         // kept between passes for its storage
};

// The outermost canvas at or above `node` (the screen canvas a UI element is drawn on), or null.
const Canvas* rootCanvasOf(const Node& node);

// Active canvases that are not inside another canvas, screen-space ones first, each group
// in drawing order (sortingOrder, then scene order).
std::vector<Canvas*> rootCanvases(World& world);

}  // namespace platform
