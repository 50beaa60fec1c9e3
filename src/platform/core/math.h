// Vector, colour and transform types shared by the whole engine layer.
// Units: world positions in scene units (one floor box is about one unit tall),
// canvas positions in reference pixels (1080 x 1920), angles in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Linear RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  [[nodiscard]] Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  static Color rgb(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static Color lerp(Color from, Color to, float t);
};

inline const Color kWhite{1, 1, 1, 1};
inline const Color kClear{1, 1, 1, 0};
inline const Color kRed{1, 0, 0, 1};

// Rotation from Euler angles in degrees, applied z first, then x, then y. A half turn
// about y therefore mirrors x without touching the in-plane (z) angle of children.
Quat quatFromEuler(Vec3 eulerDegrees);
// The Euler angles (degrees, each in [0, 360)) that quatFromEuler maps back to q.
Vec3 eulerFromQuat(Quat q);

// Translation * rotation * scale.
Mat4 composeTransform(Vec3 position, Quat rotation, Vec3 scale);

// "(x, y, z)" with two decimals per component, the format the game logs vectors in.
std::string formatVector(Vec3 v);
std::string formatVector(Vec2 v);

// The angle in degrees, in [-180, 180], from the +x axis to `direction` (counter-clockwise
// positive): the z turn that points a picture whose nose is its +x axis along it. One place
// for the conversion, so every heading rounds the same (atan2 times glm's 57.29578f).
[[nodiscard]] float headingDegrees(Vec2 direction);
// The same in the plane of the battle: z is left out.
[[nodiscard]] inline float headingDegrees(Vec3 direction) { return headingDegrees(Vec2{direction.x, direction.y}); }

float moveTowards(float current, float target, float maxDelta);
float clamp01(float v);

}  // namespace platform
