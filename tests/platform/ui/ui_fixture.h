// A world with one screen canvas at the reference size, and helpers to hang rects on it.
#pragma once

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::testing {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : canvasNode(world.createNode("Canvas")) { canvas = &canvasNode.add<Canvas>(); }

  // A centred rect at `position` (anchored to the parent's centre) of `size`.
  UiRect& rect(const std::string& name, Node& parent, Vec2 position, Vec2 size) {
    Node& n = world.createNode(name, &parent);
    auto& r = n.add<UiRect>();
    r.setSizeDelta(size);
    r.setAnchoredPosition(position);
    return r;
  }
  UiRect& rect(const std::string& name, Vec2 position, Vec2 size) { return rect(name, canvasNode, position, size); }

  // An image with a button: what a card or a menu button is.
  UiButton& button(const std::string& name, Node& parent, Vec2 position, Vec2 size) {
    Node& n = rect(name, parent, position, size).node();
    n.add<UiImage>();
    return n.add<UiButton>();
  }
  UiButton& button(const std::string& name, Vec2 position, Vec2 size) { return button(name, canvasNode, position, size); }

  World world;
  Node& canvasNode;
  Canvas* canvas = nullptr;
};

}  // namespace platform::testing
