/*
 * Rewrites the anchors of nodes that were laid out around the canvas's centre, so that they follow
 * a screen edge or take another place in landscape. Nodes are found by name or path, and one that
 * is missing or has no rect is passed over silently. The landscape functions store the rect's
 * current state as its portrait one, so pin and size a node before calling them.
 */
#include "scenes/screen_edges.h"

#include "platform/core/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/orientation_anchors.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/battle_layout.h"

namespace scenes {

namespace {

platform::Vec2 referenceOf(const platform::Node& canvas) {
  const auto* root = canvas.get<platform::Canvas>();
  return root ? root->referenceSize : platform::kReferenceSize;
}

platform::Vec2 anchorOf(ScreenEdge edge) {
  switch (edge) {
    case ScreenEdge::Top: return {0.5f, 1};
    case ScreenEdge::Bottom: return {0.5f, 0};
    case ScreenEdge::TopLeft: return {0, 1};
    case ScreenEdge::TopRight: return {1, 1};
  }
  // A centre anchor makes the shift in pinToEdge zero, so the node stays where it was.
  return {0.5f, 0.5f};
}

// Where a point anchor puts a rect's pivot on the reference canvas.
platform::Vec2 referencePoint(const platform::UiRect& rect, platform::Vec2 reference) {
  // On a 1000 by 2000 canvas, anchor (1, 1) with position (-50, -100) gives (450, 900) from the
  // centre.
  return (rect.anchorMin() - platform::Vec2{0.5f, 0.5f}) * reference + rect.anchoredPosition();
}

}  // namespace

void pinToEdge(platform::Node& canvas, ScreenEdge edge, std::initializer_list<std::string_view> names) {
  const platform::Vec2 reference = referenceOf(canvas);
  const platform::Vec2 anchor = anchorOf(edge);
  for (std::string_view name : names) {
    platform::Node* node = canvas.findChild(name);
    auto* rect = node ? node->get<platform::UiRect>() : nullptr;
    // Only centred nodes are moved, so pinning one twice does not shift it twice.
    if (!rect || rect->anchorMin() != platform::Vec2{0.5f, 0.5f} || rect->anchorMax() != platform::Vec2{0.5f, 0.5f}) continue;
    // Point anchors: the size stays the size delta, only the reference point moves.
    const platform::Vec2 at = rect->anchoredPosition();
    rect->setAnchors(anchor, anchor);
    // On a 1000 by 2000 canvas, (452, 872) pinned to the top right becomes (-48, -128), the same
    // spot at the reference size. The node's parent must fill the canvas for this to hold.
    rect->setAnchoredPosition(at - (anchor - platform::Vec2{0.5f, 0.5f}) * reference);
  }
}

void besideInLandscape(platform::Node& canvas, platform::Vec2 from, platform::Vec2 to,
                       std::initializer_list<std::string_view> names) {
  const platform::Vec2 reference = referenceOf(canvas);
  for (std::string_view name : names) {
    platform::Node* node = canvas.findChild(name);
    auto* rect = node ? node->get<platform::UiRect>() : nullptr;
    if (!rect || rect->anchorMin() != rect->anchorMax()) continue;
    auto& anchors = node->add<platform::OrientationAnchors>();
    // From this width over height on, the board at the side leaves the towers more room
    // than below them.
    anchors.landscapeFrom = layout::kLandscapeFrom;
    anchors.portrait = {rect->anchorMin(), rect->anchorMax(), rect->anchoredPosition()};
    // The point `from` lands on `to`, measured from the middle of the right edge, and the group
    // keeps its spacing: with from (0, -500) and to (-300, 0), a node at (100, -450) goes to
    // (-200, 50).
    anchors.landscape = {{1, 0.5f}, {1, 0.5f}, referencePoint(*rect, reference) - from + to};
  }
}

void placeInLandscape(platform::Node& root, std::initializer_list<LandscapePlace> places) {
  for (const LandscapePlace& place : places) {
    platform::Node* node = root.findChild(place.name);
    auto* rect = node ? node->get<platform::UiRect>() : nullptr;
    if (!rect) continue;
    auto* anchors = node->get<platform::OrientationAnchors>();
    // An existing component keeps its portrait anchors; only the landscape place is replaced.
    if (!anchors) {
      anchors = &node->add<platform::OrientationAnchors>();
      anchors->landscapeFrom = layout::kLandscapeFrom;
      anchors->portrait = {rect->anchorMin(), rect->anchorMax(), rect->anchoredPosition()};
    }
    auto* text = node->get<platform::UiText>();
    // Saved only when landscape changes the size, so portrait has a value to go back to.
    if (place.size) anchors->portrait.sizeDelta = rect->sizeDelta();
    if (place.fontSize && text) anchors->portrait.fontSize = text->fontSize();
    anchors->landscape = {place.anchor, place.anchor, place.at, place.size, place.fontSize};
  }
}

void turnWithTheWindow(platform::Node& canvas) {
  if (auto* c = canvas.get<platform::Canvas>()) {
    // referenceSize stays as it is, so pinToEdge may still be called afterwards.
    c->landscapeReferenceSize = layout::kLandscapeCanvasSize;
    c->landscapeFrom = layout::kLandscapeFrom;
  }
}

}  // namespace scenes
