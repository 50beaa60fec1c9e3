/*
 * Turns the camera node's pose and lens settings into matrices, and maps points between the world,
 * the screen and a plane of constant z. The way to the screen multiplies projection by view; the
 * way back builds a ray in camera space and carries it out through cameraToWorld. Both have to
 * agree on aspect, mirroring and the downward y of the screen, or picking would no longer match
 * drawing.
 */
#include "platform/draw/camera.h"

#include "platform/core/node.h"
#include "platform/core/world.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace platform {

Camera* Camera::main(World& world) {
  Camera* first = nullptr;
  for (Camera* c : world.findComponents<Camera>()) {
    if (!c->enabled()) continue;
    if (c->node().compareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

Mat4 Camera::cameraToWorld() const { return composeTransform(node().position(), node().rotation(), Vec3(1)); }

Mat4 Camera::viewMatrix() const { return glm::inverse(cameraToWorld()); }

Mat4 Camera::projectionMatrix(float aspect) const {
  // Written as a negation so that NaN also becomes 1.
  if (!(aspect > 0)) aspect = 1;
  Mat4 projection{1.0f};
  if (orthographic) {
    const float h = orthographicSize;
    projection = glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearClip, farClip);
  } else {
    projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
  }
  // Applied on the left, the scale negates clip x alone, so depth and w stay unchanged.
  if (mirrored) projection = glm::scale(Mat4{1.0f}, Vec3(-1, 1, 1)) * projection;
  return projection;
}

Mat4 Camera::viewProjection(Vec2 screenSize) const {
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
  return projectionMatrix(aspect) * viewMatrix();
}

Vec2 Camera::worldToScreen(Vec3 world, Vec2 screenSize) const {
  const Vec4 clip = viewProjection(screenSize) * Vec4(world, 1);
  // Keeps the division finite for a point level with a perspective camera, where w is the view
  // depth.
  const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
  const Vec2 ndc{clip.x / w, clip.y / w};
  return {(ndc.x + 1) * 0.5f * screenSize.x, (1 - ndc.y) * 0.5f * screenSize.y};
}

float Camera::depthOf(Vec3 world) const { return (viewMatrix() * Vec4(world, 1)).z; }

Vec3 Camera::screenToWorldOnPlane(Vec2 screenPixels, Vec2 screenSize, float planeZ) const {
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
  Vec2 ndc{screenSize.x > 0 ? screenPixels.x / screenSize.x * 2 - 1 : 0,
           screenSize.y > 0 ? 1 - screenPixels.y / screenSize.y * 2 : 0};
  // Undoes the projection's mirroring here, because cameraToWorld knows only the node's pose.
  if (mirrored) ndc.x = -ndc.x;
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
  if (orthographic) {
    origin = {ndc.x * orthographicSize * aspect, ndc.y * orthographicSize, 0};
  } else {
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    direction = {ndc.x * t * aspect, ndc.y * t, 1};
  }
  const Mat4 toWorld = cameraToWorld();
  const Vec3 o = Vec3(toWorld * Vec4(origin, 1));
  const Vec3 d = Vec3(toWorld * Vec4(direction, 0));
  if (std::abs(d.z) < 1e-9f) return {o.x, o.y, planeZ};
  // With the camera at z = -10 looking straight ahead, plane 0 gives s = 10. A plane behind the
  // ray gives a negative s and still returns a point.
  const float s = (planeZ - o.z) / d.z;
  return o + d * s;
}

Vec2 Camera::visibleSizeOnPlane(Vec2 screenSize, float planeZ) const {
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
  float height = 2 * orthographicSize;
  // At 70 degrees and a distance of 10, this is 2 * 10 * tan(35°), about 14 units.
  if (!orthographic) height = 2 * std::abs(planeZ - node().position().z) * std::tan(glm::radians(fieldOfView) * 0.5f);
  return {height * aspect, height};
}

}  // namespace platform
