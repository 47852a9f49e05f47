// Easing curves: pure functions of t in [0, 1] with Evaluate(ease, 0) = 0 and Evaluate(ease, 1) = 1.
// Back and elastic overshoot in between.
#pragma once

#include <string_view>

namespace engine {

enum class Ease {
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

// A tween made without SetEase uses this curve.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);          // t is clamped to [0, 1]
bool ParseEase(std::string_view name, Ease& ease);  // "out-bounce", "OutBounce", "linear"...

}  // namespace engine
