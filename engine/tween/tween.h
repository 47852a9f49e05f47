// Handles to running tweens. A handle stays safe to use after its tween has ended (it then
// does nothing and reports inactive). Build tweens with the functions of tween/tweens.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/ease.h"

namespace engine {

class TweenManager;
class Node;

enum class LoopType {
  Restart,  // each loop starts again from the start value
  Yoyo,     // every second loop runs backwards
  Incremental,  // each loop continues from where the last ended (moves, scales, turns)
};

class Tween {
 public:
  Tween() = default;

  // Settings: call before the first frame after creation; each returns *this for chaining.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);             // before the first loop only
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 loops forever
  Tween& SetId(std::string id);               // for KillTweens(id)
  Tween& SetRelative(bool relative = true);   // the end value is an offset from the start value
  Tween& SetUnscaledTime(bool unscaled = true);  // runs on real time, ignoring timeScale
  Tween& SetTarget(Node& node);               // dies with node; KillTweens(node) finds it
  Tween& From();                              // runs from the given value to the current one
  Tween& OnStart(std::function<void()> action);     // after the delay, when the first values are taken
  Tween& OnUpdate(std::function<void()> action);    // after each step
  Tween& OnStepComplete(std::function<void()> action);  // after each loop
  Tween& OnComplete(std::function<void()> action);  // once, when all loops are done (not when killed)
  Tween& OnKill(std::function<void()> action);      // once, when it is removed for any reason

  // Control
  void Kill(bool complete = false);  // complete: jump to the end values and run OnComplete first
  void Complete();                   // jump to the end (an endless tween ends its current loop)
  void Pause();
  void Play();
  void Restart();                    // back to the start values, delay included

  bool IsActive() const;             // exists and has not ended or been killed
  bool IsPlaying() const;            // active and not paused
  bool IsComplete() const;           // ended by running all its loops
  float Duration(bool includeLoops = true) const;  // without delay; -1 for endless with loops
  float Elapsed(bool includeLoops = true) const;

  explicit operator bool() const { return IsActive(); }

 protected:
  friend class TweenManager;
  friend class Sequence;
  template <class Change> Tween& Modify(Change change);  // applies change to the live tween's data
  Tween(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
      : manager_(manager), slot_(slot), generation_(generation) {}

  TweenManager* manager_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// Tweens played one after another or side by side. A tween put into a sequence is driven by it
// and is no longer controlled on its own (its own SetLoops(-1) counts as once).
class Sequence : public Tween {
 public:
  Sequence() = default;
  Sequence& Append(Tween tween);              // starts when everything before has ended
  Sequence& Join(Tween tween);                // starts with the last appended or inserted item
  Sequence& Insert(float at, Tween tween);    // starts at `at` seconds into the sequence
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> action);
  Sequence& InsertCallback(float at, std::function<void()> action);

 private:
  friend class TweenManager;
  using Tween::Tween;
};

}  // namespace engine
