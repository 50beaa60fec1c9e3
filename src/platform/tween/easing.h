// Easing curves: plain float(float) functions that map the linear progress of a tween,
// 0..1, to the eased progress. Every curve returns exactly 0 at 0 and exactly 1 at 1, so a
// tween finishes on its end value; Back and Elastic leave [0, 1] in between (overshoot).
//
// The curves follow the usual families (Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back,
// Elastic, Bounce), each as In (slow start), Out (slow end) and InOut (both).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

using EaseFunction = float (*)(float);

namespace easing {

float linear(float t);

float inSine(float t);
float outSine(float t);
float inOutSine(float t);

float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);

float inCubic(float t);
float outCubic(float t);
float inOutCubic(float t);

float inQuart(float t);
float outQuart(float t);
float inOutQuart(float t);

float inQuint(float t);
float outQuint(float t);
float inOutQuint(float t);

float inExpo(float t);
float outExpo(float t);
float inOutExpo(float t);

float inCirc(float t);
float outCirc(float t);
float inOutCirc(float t);

float inBack(float t);
float outBack(float t);
float inOutBack(float t);

float inElastic(float t);
float outElastic(float t);
float inOutElastic(float t);

float inBounce(float t);
float outBounce(float t);
float inOutBounce(float t);

}  // namespace easing

// The curves by name, for data and for tweens that store their choice.
enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

[[nodiscard]] EaseFunction easeFunction(Ease ease);
[[nodiscard]] inline float applyEase(Ease ease, float t) { return easeFunction(ease)(t); }

// "OutBack", "InOutSine", "Linear". Case, spaces, '-' and '_' are ignored, so "out-back"
// and "in out sine" name the same curves. Unknown names give nullopt.
[[nodiscard]] std::optional<Ease> easeByName(std::string_view name);
// The canonical name ("OutBack").
[[nodiscard]] std::string_view easeName(Ease ease);

}  // namespace platform
