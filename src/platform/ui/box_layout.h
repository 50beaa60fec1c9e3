// Places the children in one row (HorizontalLayout, left to right) or one column
// (VerticalLayout, top to bottom), `spacing` apart, the whole run aligned inside the padded
// rect by childAlignment.
//
// Size control: with controlChildWidth (controlChildHeight) the container sets that size of
// every child: along the run the free length is shared equally, across it the child fills
// the padded rect. Otherwise the child keeps its own size.
#pragma once

#include "platform/ui/layout_group.h"

namespace platform {

class BoxLayout : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildWidth = false;
  bool controlChildHeight = false;

 protected:
  explicit BoxLayout(int axis) : axis_(axis) {}
  void place(UiRect& self, const std::vector<UiRect*>& children) override;

 private:
  int axis_;  // 0: x, 1: y
};

class HorizontalLayout : public BoxLayout {
 public:
  HorizontalLayout() : BoxLayout(0) {}
};

class VerticalLayout : public BoxLayout {
 public:
  VerticalLayout() : BoxLayout(1) {}
};

}  // namespace platform
