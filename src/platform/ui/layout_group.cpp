/*
 * Layout runs in a loop through the rect: arrange() refreshes it, the refresh calls
 * arrangeChildren, and that passes the eligible children, in sibling order, to place().
 */
#include "platform/ui/layout_group.h"

#include "platform/core/node.h"
#include "platform/ui/ui_rect.h"

namespace platform {

void LayoutGroup::arrange() {
  if (auto* self = node().get<UiRect>()) self->refresh();
}

void LayoutGroup::arrangeChildren(UiRect& self) {
  std::vector<UiRect*> children;
  for (Node* child : node().children())
    if (child->activeSelf())
      if (auto* rect = child->get<UiRect>()) children.push_back(rect);
  place(self, children);
}

}  // namespace platform
