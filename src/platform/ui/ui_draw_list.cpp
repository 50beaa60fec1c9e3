/*
 * Flattens a canvas tree into a list in painting order: a node before its children, its image
 * before its text, earlier siblings before later ones. Hit testing walks the tree the opposite
 * way, so a change of order here must be matched there.
 */
#include "platform/ui/ui_draw_list.h"

#include "platform/core/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace platform {

namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The button, if any, whose target graphic is this image: usually on the same node, but a
// button may tint an image elsewhere, so look up to the canvas too.
Color buttonTint(const UiImage& image) {
  // A button counts only if this image is its target, so other images below it keep their colour.
  // The canvas node is still checked before the climb ends.
  for (const Node* n = &image.node(); n; n = n->parent()) {
    if (const auto* b = n->get<UiButton>(); b && b->enabled() && b->targetGraphic() == &image) return b->tint();
    if (n->get<Canvas>()) break;
  }
  return kWhite;
}

// The opacity product is handed down the recursion, which spares a climb through the ancestors for
// every element.
void collect(const Node& node, float parentAlpha, std::vector<UiDrawItem>& out) {
  if (!node.activeInHierarchy() || node.destroying()) return;
  float alpha = parentAlpha;
  if (const auto* g = node.get<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha();
  if (const auto* rect = node.get<UiRect>()) {
    if (const auto* image = node.get<UiImage>(); image && image->enabled()) {
      Color c = multiply(image->color(), buttonTint(*image));
      // Image alpha 0.8, tint alpha 0.5 and group opacity 0.5 give 0.2; at 0 the item is left out.
      c.a *= alpha;
      if (c.a > 0) out.push_back({UiDrawItem::Kind::Image, &node, node.worldMatrix(), rect->rect(), c, image, nullptr});
    }
    if (const auto* text = node.get<UiText>(); text && text->enabled() && !text->text().empty()) {
      Color c = text->color();
      c.a *= alpha;
      if (c.a > 0) out.push_back({UiDrawItem::Kind::Text, &node, node.worldMatrix(), rect->rect(), c, nullptr, text});
    }
  }
  // Outside the UiRect test, so a node without a rect draws nothing itself but its children are
  // still collected.
  for (const Node* child : node.children()) collect(*child, alpha, out);
}

}  // namespace

std::vector<UiDrawItem> collectUiDrawItems(const Canvas& canvas) {
  std::vector<UiDrawItem> out;
  collect(canvas.node(), 1.0f, out);
  return out;
}

}  // namespace platform
