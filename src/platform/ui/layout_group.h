// Base of the layout containers: a component on a UiRect's node that places the rects of
// the node's active children. It runs as part of every layout of its node's rect (the
// layout pass, or a setter of that rect); settings changed on it apply at the next layout,
// or at once with arrange(). Children without a UiRect and inactive children are skipped.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/alignment.h"

#include <vector>

namespace platform {

class UiRect;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;

  // Places the children now (and lays out their subtrees).
  void arrange();
  // Called by UiRect::refresh before the children are laid out.
  void arrangeChildren(UiRect& self);

 protected:
  virtual void place(UiRect& self, const std::vector<UiRect*>& children) = 0;
};

}  // namespace platform
