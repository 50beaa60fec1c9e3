#include "scenes/screen_edges.h"

#include "platform/core/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace scenes {

void pinToEdge(platform::Node& canvas, ScreenEdge edge, std::initializer_list<std::string_view> names) {
  const auto* root = canvas.get<platform::Canvas>();
  const float halfHeight = (root ? root->referenceSize.y : platform::kReferenceSize.y) * 0.5f;
  const float anchorY = edge == ScreenEdge::Top ? 1.0f : 0.0f;
  const float shift = edge == ScreenEdge::Top ? -halfHeight : halfHeight;
  for (std::string_view name : names) {
    platform::Node* node = canvas.findChild(name);
    auto* rect = node ? node->get<platform::UiRect>() : nullptr;
    if (!rect || rect->anchorMin() != platform::Vec2{0.5f, 0.5f} || rect->anchorMax() != platform::Vec2{0.5f, 0.5f}) continue;
    // Point anchors: the size stays the size delta, only the reference point moves.
    const platform::Vec2 at = rect->anchoredPosition();
    rect->setAnchors({0.5f, anchorY}, {0.5f, anchorY});
    rect->setAnchoredPosition({at.x, at.y + shift});
  }
}

}  // namespace scenes
