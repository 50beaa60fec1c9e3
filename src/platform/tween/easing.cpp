/*
 * Computes eased progress with stateless functions and finds them through one constant table. The
 * enum value is the index into that table: easeFunction and easeName read the entry at it, while
 * easeByName searches the names and turns the index it finds back into an Ease. Many In, Out and
 * InOut curves are one shape, mirrored or drawn twice at half size.
 */
#include "platform/tween/easing.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace platform {

namespace easing {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;          // about 10% overshoot
// Each half of inOutBack is drawn at half height, so it needs a larger constant, about 2.59: that
// overshoots by 20% of a half, which is 10% of the whole.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;     // period 0.3 of the unit time
// The sine's argument advances by 20 per unit time, so one period is 4.5 / 20 = 0.225.
constexpr float kElasticInOut = 2 * kPi / 4.5f;
}  // namespace

float linear(float t) { return t; }

// The trigonometric and exponential curves do not land exactly on 0 and 1 in float, so
// the ends are pinned: a tween must finish on its end value, not 1e-7 beside it.
float inSine(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : 1 - std::cos(t * kPi / 2); }
float outSine(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : std::sin(t * kPi / 2); }
float inOutSine(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : -(std::cos(kPi * t) - 1) / 2; }

// The polynomial curves, Quad to Quint, need no pinning, as 0 and 1 come out exactly. They do not
// clamp either: inQuad(2) is 4.
float inQuad(float t) { return t * t; }
float outQuad(float t) { return 1 - (1 - t) * (1 - t); }
float inOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2; }

float inCubic(float t) { return t * t * t; }
float outCubic(float t) {
  const float u = 1 - t;
  return 1 - u * u * u;
}
float inOutCubic(float t) {
  // The factor 4 makes this half end at 4 * 0.125 = 0.5, where the other half starts with u = 1.
  // Quart and Quint need 8 and 16 for the same join.
  if (t < 0.5f) return 4 * t * t * t;
  const float u = -2 * t + 2;
  return 1 - u * u * u / 2;
}

float inQuart(float t) { return t * t * t * t; }
float outQuart(float t) {
  const float u = 1 - t;
  return 1 - u * u * u * u;
}
float inOutQuart(float t) {
  if (t < 0.5f) return 8 * t * t * t * t;
  const float u = -2 * t + 2;
  return 1 - u * u * u * u / 2;
}

float inQuint(float t) { return t * t * t * t * t; }
float outQuint(float t) {
  const float u = 1 - t;
  return 1 - u * u * u * u * u;
}
float inOutQuint(float t) {
  if (t < 0.5f) return 16 * t * t * t * t * t;
  const float u = -2 * t + 2;
  return 1 - u * u * u * u * u / 2;
}

// Unpinned, this would start at 2^-10, about 0.001, and outExpo would end that far below 1.
float inExpo(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : std::exp2(10 * t - 10); }
float outExpo(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : 1 - std::exp2(-10 * t); }
float inOutExpo(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
}

// Outside [0, 1] the square roots would be of negative numbers; tweens never ask there,
// but a caller with a custom timeline might.
float inCirc(float t) {
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return 1 - std::sqrt(1 - t * t);
}
float outCirc(float t) {
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return std::sqrt(1 - (t - 1) * (t - 1));
}
float inOutCirc(float t) {
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                  : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

// Negative until t is about 0.63; inBack(0.5) is about -0.088.
float inBack(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : (kBack + 1) * t * t * t - kBack * t * t; }
float outBack(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // u runs from -1 to 0, which makes this 1 - inBack(1 - t): outBack(0.5) is about 1.088.
  const float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float inOutBack(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (t < 0.5f) return (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
  const float u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

float inElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The offset 10.75 puts the sine at -1 when t = 1, a quarter period below zero, so the curve
  // arrives at 1 as the envelope reaches full size.
  return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
}
float outElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
}
float inOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // At t = 0.5 the sine is -1 and both envelopes are 1, so the two halves meet at 0.5.
  const float s = std::sin((20 * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -(std::exp2(20 * t - 10) * s) / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
}

// Four parabolas of the same steepness. As n = d * d, the first reaches n / (d * d) = 1 at t = 1 /
// d. Each later one is centred on its own low point (0.75, 0.9375, 0.984375) and touches 1 at its
// edges: 0.5 / d from the centre adds 0.25 to 0.75. Changing n or d alone breaks these joins.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float inBounce(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : 1 - outBounce(1 - t); }
float inOutBounce(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Each half runs outBounce at double speed and half height, the first one mirrored: t = 0.25
  // gives (1 - 0.765625) / 2, about 0.117.
  return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
}

}  // namespace easing

namespace {

// A new curve needs its entry at the same place as in the enum. A table that is too short still
// compiles and ends in entries with a null fn.
struct EaseEntry {
  std::string_view name;
  EaseFunction fn;
};

// In the order of the enum, so the enum value indexes the table.
constexpr std::array<EaseEntry, kEaseCount> kEases{{
    {"Linear", easing::linear},
    {"InSine", easing::inSine}, {"OutSine", easing::outSine}, {"InOutSine", easing::inOutSine},
    {"InQuad", easing::inQuad}, {"OutQuad", easing::outQuad}, {"InOutQuad", easing::inOutQuad},
    {"InCubic", easing::inCubic}, {"OutCubic", easing::outCubic}, {"InOutCubic", easing::inOutCubic},
    {"InQuart", easing::inQuart}, {"OutQuart", easing::outQuart}, {"InOutQuart", easing::inOutQuart},
    {"InQuint", easing::inQuint}, {"OutQuint", easing::outQuint}, {"InOutQuint", easing::inOutQuint},
    {"InExpo", easing::inExpo}, {"OutExpo", easing::outExpo}, {"InOutExpo", easing::inOutExpo},
    {"InCirc", easing::inCirc}, {"OutCirc", easing::outCirc}, {"InOutCirc", easing::inOutCirc},
    {"InBack", easing::inBack}, {"OutBack", easing::outBack}, {"InOutBack", easing::inOutBack},
    {"InElastic", easing::inElastic}, {"OutElastic", easing::outElastic},
    {"InOutElastic", easing::inOutElastic},
    {"InBounce", easing::inBounce}, {"OutBounce", easing::outBounce},
    {"InOutBounce", easing::inOutBounce},
}};

std::string foldName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == ' ' || c == '-' || c == '_') continue;
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

}  // namespace

// A value outside the enum, such as one cast from stored data, gives linear, so the result can be
// called without a null check.
EaseFunction easeFunction(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  return i < kEases.size() ? kEases[i].fn : easing::linear;
}

std::optional<Ease> easeByName(std::string_view name) {
  // A name that is empty or only separators folds to "" and matches no entry.
  const std::string wanted = foldName(name);
  for (size_t i = 0; i < kEases.size(); ++i)
    if (foldName(kEases[i].name) == wanted) return static_cast<Ease>(i);
  return std::nullopt;
}

// The view points at a string literal, so it stays valid for the whole run. It is empty for a
// value outside the enum.
std::string_view easeName(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  return i < kEases.size() ? kEases[i].name : std::string_view{};
}

}  // namespace platform
