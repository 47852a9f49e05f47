// Making tweens on the current runtime. Each starts playing in the next tween phase and takes
// its start value then (after its delay), so tweens made in one frame chain naturally.
//
//   ScaleTo(cup, 1.3f, 0.1f).OnComplete([&] { ScaleTo(cup, 1.f, 0.8f); });
//   RotateTo(spinner, 720, 6, RotateMode::FullTurns).SetEase(Ease::OutSine);
//   Sequence shake = NewSequence();
//   shake.Append(RotateTo(cup, 4, 0.1f)).Append(RotateTo(cup, -4, 0.1f));
//   shake.SetLoops(-1).SetId("cupShake");      // later: KillTweens("cupShake");
//
// Tweens of a node die with it (no OnComplete). Durations are in seconds.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Node;
class Graphic;
class CanvasGroup;

enum class Axis { X, Y, Z };

enum class RotateMode {
  Shortest,   // the short way round: from 350 to 10 turns 20 degrees
  FullTurns,  // exactly the difference: from 0 to 720 turns twice
};

// Moves
Tween MoveTo(Node& node, Vec3 worldPosition, float duration);
Tween MoveTo(Node& node, Axis axis, float worldValue, float duration);
Tween LocalMoveTo(Node& node, Vec3 localPosition, float duration);
Tween LocalMoveTo(Node& node, Axis axis, float localValue, float duration);

// Scale (uniform sets x, y and z)
Tween ScaleTo(Node& node, Vec3 scale, float duration);
Tween ScaleTo(Node& node, float uniformScale, float duration);

// Turns, in degrees: about the screen axis, and about the vertical axis (card flip)
Tween RotateTo(Node& node, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween RotateYTo(Node& node, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

// Colour and opacity of a picture, a text or a line; opacity of a whole subtree
Tween ColorTo(Graphic& graphic, Color color, float duration);
Tween FadeTo(Graphic& graphic, float alpha, float duration);
Tween FadeTo(CanvasGroup& group, float alpha, float duration);

// A plain value: setter(value) each step, from `from` to `to`
Tween ValueTo(float from, float to, float duration, std::function<void(float)> setter);
// Runs action after `seconds` (a tween with nothing to move)
Tween DelayedCall(float seconds, std::function<void()> action);

// Punch and shake run on linear time unless given an ease.
// Punch: the scale springs towards scale + punch and back, `vibrato` swings that fade out over the
// duration; elasticity 0 never swings back past the start, 1 swings back as far as forward.
Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shake: `vibrato` jolts per second of up to `strength` (local units, or degrees for rotation) in
// directions that differ by up to `randomness` degrees from simply reversing; with fadeOut the jolts
// shrink to nothing. Ends where it started.
Tween ShakePosition(Node& node, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Node& node, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

Sequence NewSequence();

// Removal and queries
int KillTweens(std::string_view id, bool complete = false);  // returns how many were killed
int KillTweens(const Node& target, bool complete = false);   // tweens whose target is the node
bool IsTweening(std::string_view id);
bool IsTweening(const Node& target);

}  // namespace engine
