// What a canvas shows, in drawing order, for the renderer and for tests: one item per image
// and per text of every active node below the canvas (a node's image before its text,
// parents before children, siblings in order). Colours come with the button tint and the
// canvas groups' opacity applied; fully transparent items are left out.
//
// Pointers and matrices are valid until the scene changes (use the list within the frame
// that built it).
#pragma once

#include "platform/core/math.h"
#include "platform/ui/rect.h"

#include <vector>

namespace platform {

class Canvas;
class Node;
class UiImage;
class UiText;

struct UiDrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  const Node* node = nullptr;
  // The node's world matrix: canvas coordinates for a screen canvas, world units for a
  // world-space one. `rect` is in the node's local space.
  Mat4 matrix{1.0f};
  Rect rect{};
  Color color{};
  const UiImage* image = nullptr;
  const UiText* text = nullptr;
};

std::vector<UiDrawItem> collectUiDrawItems(const Canvas& canvas);

}  // namespace platform
