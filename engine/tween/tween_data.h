// The state of one tween or sequence (internal to the tween manager and its builders).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace engine {

class Node;
class Graphic;
class CanvasGroup;

enum class TweenKind {
  WorldPosition, LocalPosition, Scale, RotationZ, RotationY,  // node properties
  Color, Alpha, GroupAlpha,                                   // graphic and group properties
  Value,                                                      // a setter
  PunchScale, PunchPosition, ShakePosition, ShakeRotation,
  Callback,                                                   // nothing moves (DelayedCall)
  Sequence,
};

using TweenValue = std::array<float, 4>;

struct SequenceItem {
  double at = 0;                       // start, seconds into the sequence
  std::uint32_t slot = 0;              // the child tween (when no callback)
  std::function<void()> callback;
  bool done = false;                   // callback fired / child completed, in this loop
};

struct TweenData {
  TweenKind kind = TweenKind::Callback;
  // Targets
  Ref<Node> node;                      // the node moved, or the SetTarget node
  bool hasTarget = false;              // the tween dies when its target does
  Ref<Graphic> graphic;
  Ref<CanvasGroup> group;
  std::function<void(float)> setter;
  unsigned axisMask = 0b111;           // positions: which of x, y, z move
  RotateMode rotateMode = RotateMode::Shortest;

  // Values
  TweenValue given{};                  // the value passed when made
  TweenValue start{}, end{};           // taken when the tween starts
  Vec3 punch{};
  int vibrato = 10;
  float elasticity = 1, strength = 1, randomness = 90;
  bool fadeOut = true;
  std::vector<Vec3> shakePath;         // offsets from start; first and last are zero

  // Timing
  float duration = 0;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false, unscaled = false, paused = false, from = false;
  double elapsed = 0;                  // since it began playing, delay included
  int loopsDone = 0;

  // State
  bool started = false;
  bool complete = false;
  bool killed = false;
  bool nested = false;                 // driven by a sequence
  std::string id;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // Sequence
  std::vector<SequenceItem> items;
  double length = 0;                   // one loop of the sequence
  double lastStart = 0;                // where Join puts its tween
  double position = -1;                // last applied time into the loop (-1: not yet)

  double LoopLength() const { return kind == TweenKind::Sequence ? length : duration; }
  double FullLength() const { return delay + LoopLength() * (loops < 0 ? 1 : loops); }  // in a sequence
};

}  // namespace engine
