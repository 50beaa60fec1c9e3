/*
 * Each function climbs from the node to the root on every call, counting the node's own group too;
 * nodes with no group, or a disabled one, leave the answer unchanged.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/node.h"

namespace platform {

// Groups of 0.5 and 0.4 on the path give 0.2.
float groupAlpha(const Node& node) {
  float alpha = 1;
  for (const Node* n = &node; n; n = n->parent())
    if (const auto* g = n->get<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha();
  return alpha;
}

bool groupsAllowInteraction(const Node& node) {
  for (const Node* n = &node; n; n = n->parent())
    if (const auto* g = n->get<CanvasGroup>(); g && g->enabled() && !g->interactable()) return false;
  return true;
}

bool groupsBlockRaycasts(const Node& node) {
  for (const Node* n = &node; n; n = n->parent())
    if (const auto* g = n->get<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts()) return false;
  return true;
}

}  // namespace platform
