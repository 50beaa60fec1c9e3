// A flat picture in the world: a quad of `size` world units around the pivot, in the
// node's local x-y plane, drawn through the node's world matrix and the camera. The image
// is an id that the renderer draws in code (there are no art files); the material names a
// look variant of it ("" is plain; the game uses one for the turn highlight).
//
// Plain settings, read by the renderer each frame: set them freely. Sprites on a node that
// is turned half about y are seen from behind; the renderer draws both faces.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <array>
#include <string>

namespace platform {

class Sprite : public Component {
 public:
  std::string image;
  std::string material;
  Color color = kWhite;
  bool visible = true;
  // Lower orders are drawn first; equal orders keep scene order.
  int sortingOrder = 0;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;

  // Corners in the node's local space: min-min, max-min, max-max, min-max.
  [[nodiscard]] std::array<Vec3, 4> localCorners() const {
    const Vec2 min = -pivot * size;
    const Vec2 max = min + size;
    return {Vec3(min.x, min.y, 0), Vec3(max.x, min.y, 0), Vec3(max.x, max.y, 0), Vec3(min.x, max.y, 0)};
  }
};

}  // namespace platform
