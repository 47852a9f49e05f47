/*
 * Maps progress to eased progress with stateless formulas, and curve names to enum values.
 * Evaluate clamps its input once and picks a formula; many out and in-out curves are made from the
 * in curve by mirroring, so a change to an in curve can reach its relatives.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/math.h"

namespace engine {

namespace {
constexpr float kBack = 1.70158f;
// InOut halves its curve, which would halve the pull-back too. The larger constant makes up for
// that, so the dip stays near 0.1 as in InBack.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted to its own low point. As n is d squared, the
// first reaches 1 at t = 1 / d; the later ones dip to 0.75, 0.9375 and 0.984375 and meet at 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // The ends are returned exactly because the formula misses at 0, giving about -0.0005.
  // OutElastic has the same need at 1, where it would give about 1.0005.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
  return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

float OutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
  return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// In-out from an in curve: the first half runs it, the second half mirrors it.
template <class In>
float InOut(In in, float t) {
  // With a quadratic curve, t = 0.25 gives in(0.5) / 2 = 0.125, and t = 0.75 gives 1 - in(0.5) / 2
  // = 0.875. Both halves meet at 0.5 as long as in(1) is 1.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// The power alone would start at 2^-10, about 0.001, so zero is handled apart.
float InExpo(float t) { return t <= 0 ? 0.f : std::pow(2.f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(std::max(0.f, 1 - t * t)); }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// Dips to about -0.1 near t = 0.42 before rising to 1, so callers must accept values outside [0,
// 1].
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  auto pow2 = [](float x) { return Power(x, 2); };
  auto pow3 = [](float x) { return Power(x, 3); };
  auto pow4 = [](float x) { return Power(x, 4); };
  auto pow5 = [](float x) { return Power(x, 5); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return pow2(t);
    case Ease::OutQuad: return 1 - pow2(1 - t);
    case Ease::InOutQuad: return InOut(pow2, t);
    case Ease::InCubic: return pow3(t);
    case Ease::OutCubic: return 1 - pow3(1 - t);
    case Ease::InOutCubic: return InOut(pow3, t);
    case Ease::InQuart: return pow4(t);
    case Ease::OutQuart: return 1 - pow4(1 - t);
    case Ease::InOutQuart: return InOut(pow4, t);
    case Ease::InQuint: return pow5(t);
    case Ease::OutQuint: return 1 - pow5(1 - t);
    case Ease::InOutQuint: return InOut(pow5, t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return t >= 1 ? 1.f : Out(InExpo, t);
    case Ease::InOutExpo: return InOut(InExpo, t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return Out(InCirc, t);
    case Ease::InOutCirc: return InOut(InCirc, t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(InBack, t);
    case Ease::InOutBack: {
      auto in = [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); };
      return InOut(in, t);
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(InBounce, t);
  }
  // Reached only by a value that matches no enumerator, which then behaves as linear.
  return t;
}

bool ParseEase(std::string_view name, Ease& ease) {
  // The position in this list is cast to Ease, so the order must match the enum exactly: "outquad"
  // is at index 5, as is Ease::OutQuad. A new curve goes in the same place in both.
  static constexpr std::string_view kNames[] = {
      "linear", "insine", "outsine", "inoutsine", "inquad", "outquad", "inoutquad",
      "incubic", "outcubic", "inoutcubic", "inquart", "outquart", "inoutquart",
      "inquint", "outquint", "inoutquint", "inexpo", "outexpo", "inoutexpo",
      "incirc", "outcirc", "inoutcirc", "inback", "outback", "inoutback",
      "inelastic", "outelastic", "inoutelastic", "inbounce", "outbounce", "inoutbounce"};
  std::string key;
  for (char c : name) {
    if (c != '-' && c != '_' && c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (kNames[i] == key) {
      ease = static_cast<Ease>(i);
      return true;
    }
  }
  // An unknown name leaves ease as the caller set it.
  return false;
}

}  // namespace engine
