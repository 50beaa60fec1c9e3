// A panel that a button folds open (bouncing down) and shut (snapping up). The open flag
// follows the taps, not the animations, so a second tap while it still bounces closes it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/statics.h"

namespace game {

class OpenScrollView : public platform::Component {
 public:
  platform::NodeRef scrollView;
  float animationDuration = 0.5f;
  bool isScrollViewOpen = false;

  // Set by a setting that builds the scene again: the next panel to start comes up open,
  // so the player stays where the tap was.
  static inline const platform::StaticValue<bool> OpenAtNextStart{false};

  void onStart() override;
  // Bound to the folding button; the argument is not used.
  void ToggleScrollViewOnClick(platform::Node* settingBtn);
};

}  // namespace game
