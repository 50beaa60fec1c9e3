// The camera that looks at the world.
//
// Convention: in its own local space the camera looks along +z, with +x to the right of the
// screen and +y up. The usual set-up is a camera node at (0, y, -10) with no rotation,
// looking at the z = 0 plane where the game takes place: world +x is then screen right and
// world +y screen up, and nothing is mirrored. The node's position and rotation place the
// camera (its scale is ignored); shaking moves the node's local position.
//
// The field of view is vertical, in degrees. Screen positions are window pixels, origin top
// left, y down, matching the input.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class World;

class Camera : public Component {
 public:
  float fieldOfView = 70;
  float nearClip = 0.3f;
  float farClip = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units, orthographic only
  Color background = Color::rgb(30, 34, 52);
  // Shows the world as in a mirror, left for right: the projection (and with it every
  // drawing and every screen-to-world mapping through this camera) turns x around, while
  // the world itself stays as it is. Texts drawn through it still read left to right.
  bool mirrored = false;

  // The camera the scene is seen through: the first enabled camera on an active node
  // tagged "MainCamera", else the first enabled one; nullptr when there is none.
  static Camera* main(World& world);

  // World to camera space (camera at the origin looking along +z).
  [[nodiscard]] Mat4 viewMatrix() const;
  // Camera space to clip space, left-handed, depth -1..1 (w is the depth).
  [[nodiscard]] Mat4 projectionMatrix(float aspect) const;
  [[nodiscard]] Mat4 viewProjection(Vec2 screenSize) const;

  // Valid for points in front of the camera (depthOf > 0).
  [[nodiscard]] Vec2 worldToScreen(Vec3 world, Vec2 screenSize) const;
  // Distance in front of the camera along its view direction; negative behind it.
  [[nodiscard]] float depthOf(Vec3 world) const;
  // Where the ray through a screen pixel meets the plane z = planeZ. A ray parallel to the
  // plane gives the point of the plane straight ahead of the camera's position.
  [[nodiscard]] Vec3 screenToWorldOnPlane(Vec2 screenPixels, Vec2 screenSize, float planeZ = 0) const;
  // Width and height of the world visible on the plane z = planeZ (unrotated camera).
  [[nodiscard]] Vec2 visibleSizeOnPlane(Vec2 screenSize, float planeZ = 0) const;

 private:
  [[nodiscard]] Mat4 cameraToWorld() const;
};

}  // namespace platform
