// Settings for a whole interface subtree: an opacity that multiplies every element's
// colour (fading a panel in or out), and switches for taps. Groups nest: opacities multiply
// and either switch turned off anywhere above an element holds for it.
#pragma once

#include "platform/core/component.h"

#include <algorithm>

namespace platform {

class Node;

class CanvasGroup : public Component {
 public:
  [[nodiscard]] float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
  // Buttons below answer taps only while this is true.
  [[nodiscard]] bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // When false, taps pass through the whole subtree as if it were not there.
  [[nodiscard]] bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

// The product of the enabled groups' opacities on the node and its ancestors.
float groupAlpha(const Node& node);
// False when an enabled group on the node or an ancestor says so.
bool groupsAllowInteraction(const Node& node);
bool groupsBlockRaycasts(const Node& node);

}  // namespace platform
