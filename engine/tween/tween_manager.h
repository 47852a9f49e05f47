// Owns every tween and steps them once per frame (the runtime's tween phase).
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

struct TweenData;
class TweenManager;

TweenManager& CurrentTweens();  // the current runtime's

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Update(float deltaTime, float unscaledDeltaTime);

  int Kill(std::string_view id, bool complete = false);
  int Kill(const Node& target, bool complete = false);
  void KillAll();
  bool IsTweening(std::string_view id) const;
  bool IsTweening(const Node& target) const;
  std::size_t activeCount() const;   // top-level tweens and sequences still running

  // Used by the functions of tweens.h
  Tween Add(std::unique_ptr<TweenData> data);
  Sequence AddSequence();
  TweenData* Find(const Tween& handle) const;  // null once the tween has ended
  std::mt19937& random() { return random_; }   // shake directions; fixed seed so runs repeat

 private:
  friend class Tween;
  friend class Sequence;
  struct Slot {
    std::unique_ptr<TweenData> data;
    std::uint32_t generation = 1;
    std::uint32_t completedGeneration = 0;  // the last generation that ended by completing
  };
  TweenData* Data(std::uint32_t slot) const { return slot < slots_.size() ? slots_[slot].data.get() : nullptr; }
  void Begin(TweenData& data);                      // takes the start values
  bool ApplyAt(TweenData& data, double time);       // time after the delay; true when all loops ran
  void ApplySequence(TweenData& sequence, double position, bool backwards);
  void Rewind(TweenData& sequence, bool restoreValues);  // a new loop: children (and their values) start over
  void Step(TweenData& data);                       // one frame of a top-level tween past its delay
  void KillData(TweenData& data, bool complete);
  void Release(std::uint32_t slot);
  void Compact();

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> order_;   // top-level slots in creation order
  std::mt19937 random_{20240601};
  bool updating_ = false;
};

}  // namespace engine
