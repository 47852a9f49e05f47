/*
 * Steps tweens: turns elapsed time into a loop and a progress, works out the value there and
 * writes it to a node, graphic, group or setter. Update walks order_ and calls Step, which runs
 * Begin on the first frame past the delay and then ApplyAt. ApplyAt writes a value or hands the
 * time to a sequence's children, which go through ApplyAt in turn. Callbacks run in the middle of
 * this, so an ended tween is only marked, and Compact frees it once updating_ is off.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_data.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-9;

bool TargetGone(const TweenData& d) {
  if (d.hasTarget && !d.node.get()) return true;
  switch (d.kind) {
    case TweenKind::Color:
    case TweenKind::Alpha: return !d.graphic.get();
    case TweenKind::GroupAlpha: return !d.group.get();
    default: return false;
  }
}

TweenValue FromVec(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Vec3 ToVec(const TweenValue& v) { return {v[0], v[1], v[2]}; }

TweenValue Read(const TweenData& d) {
  Node* node = d.node.get();
  switch (d.kind) {
    case TweenKind::WorldPosition: return FromVec(node->worldPosition());
    case TweenKind::LocalPosition:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition: return FromVec(node->localPosition);
    case TweenKind::Scale:
    case TweenKind::PunchScale: return FromVec(node->localScale);
    case TweenKind::RotationZ:
    case TweenKind::ShakeRotation: return {node->rotationZ, 0, 0, 0};
    case TweenKind::RotationY: return {node->rotationY, 0, 0, 0};
    case TweenKind::Color: {
      Color c = d.graphic.get()->color;
      return {c.r, c.g, c.b, c.a};
    }
    case TweenKind::Alpha: return {d.graphic.get()->color.a, 0, 0, 0};
    case TweenKind::GroupAlpha: return {d.group.get()->alpha, 0, 0, 0};
    default: return d.start;
  }
}

void Write(const TweenData& d, const TweenValue& v) {
  if (TargetGone(d)) return;
  Node* node = d.node.get();
  // Starts from the current position and replaces only the masked axes, so something else can move
  // the others meanwhile. Indexing from x relies on y and z following it in memory.
  auto masked = [&](Vec3 current) {
    for (int axis = 0; axis < 3; ++axis) {
      if (d.axisMask & (1u << axis)) (&current.x)[axis] = v[static_cast<std::size_t>(axis)];
    }
    return current;
  };
  switch (d.kind) {
    case TweenKind::WorldPosition: node->SetWorldPosition(masked(node->worldPosition())); break;
    case TweenKind::LocalPosition: node->localPosition = masked(node->localPosition); break;
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition: node->localPosition = ToVec(v); break;
    case TweenKind::Scale:
    case TweenKind::PunchScale: node->localScale = ToVec(v); break;
    case TweenKind::RotationZ:
    case TweenKind::ShakeRotation: node->rotationZ = v[0]; break;
    case TweenKind::RotationY: node->rotationY = v[0]; break;
    case TweenKind::Color: d.graphic.get()->color = {v[0], v[1], v[2], v[3]}; break;
    case TweenKind::Alpha: d.graphic.get()->color.a = v[0]; break;
    case TweenKind::GroupAlpha: d.group.get()->alpha = v[0]; break;
    case TweenKind::Value: d.setter(v[0]); break;
    case TweenKind::Callback:
    case TweenKind::Sequence: break;
  }
}

bool IsRotation(TweenKind kind) { return kind == TweenKind::RotationZ || kind == TweenKind::RotationY; }

// Half-swings that fade out linearly; elasticity scales the swings back past the start.
float PunchCurve(float t, int vibrato, float elasticity) {
  // With vibrato 10 there are ten half-swings: t = 0.05 gives 1 * 0.95, t = 0.15 gives -0.85 times
  // elasticity. The factor 1 - t ends the punch at the start value.
  float swing = std::sin(t * static_cast<float>(std::max(vibrato, 1)) * kPi);
  if (swing < 0) swing *= elasticity;
  return swing * (1 - t);
}

Vec3 ShakeAt(const std::vector<Vec3>& path, float t) {
  if (path.size() < 2) return {};
  float x = t * static_cast<float>(path.size() - 1);
  // With 6 points, t = 0.5 gives x = 2.5, halfway between points 2 and 3. At t = 1 k is held at 4,
  // so k + 1 stays inside the path.
  std::size_t k = std::min(static_cast<std::size_t>(x), path.size() - 2);
  return Lerp(path[k], path[k + 1], x - static_cast<float>(k));
}

// Here vibrato counts segments per second, unlike in a punch: 10 over 0.5 seconds gives 5 segments
// and 6 points. The loop skips the first and last points, so the shake begins and ends without an
// offset.
std::vector<Vec3> MakeShakePath(const TweenData& d, std::mt19937& random) {
  int count = std::max(2, static_cast<int>(std::lround(d.vibrato * d.duration)));
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<Vec3> path(static_cast<std::size_t>(count) + 1);
  float angle = unit(random) * 360;
  for (int i = 1; i < count; ++i) {
    float magnitude = d.strength * (d.fadeOut ? 1 - static_cast<float>(i) / count : 1);
    float jitter = (unit(random) * 2 - 1) * d.randomness;
    if (d.kind == TweenKind::ShakeRotation) {
      // Alternating sides; randomness shortens some jolts.
      float side = i % 2 ? 1.f : -1.f;
      path[static_cast<std::size_t>(i)] = {side * magnitude * (1 - std::abs(jitter) / 360), 0, 0};
    } else {
      if (i > 1) angle += 180 + jitter;
      float radians = angle * kPi / 180;
      path[static_cast<std::size_t>(i)] = {magnitude * std::cos(radians), magnitude * std::sin(radians), 0};
    }
  }
  return path;
}

TweenValue ValueAt(const TweenData& d, float t, int loopIndex) {
  float e = Evaluate(d.ease, t);
  TweenValue v = d.start;
  switch (d.kind) {
    case TweenKind::PunchScale:
    case TweenKind::PunchPosition: {
      float k = PunchCurve(e, d.vibrato, d.elasticity);
      return {v[0] + d.punch.x * k, v[1] + d.punch.y * k, v[2] + d.punch.z * k, 0};
    }
    case TweenKind::ShakePosition: {
      Vec3 offset = ShakeAt(d.shakePath, e);
      return {v[0] + offset.x, v[1] + offset.y, v[2], 0};
    }
    case TweenKind::ShakeRotation: return {v[0] + ShakeAt(d.shakePath, e).x, 0, 0, 0};
    default: break;
  }
  // An incremental loop shifts by whole spans: from 0 to 10, loop index 2 at e = 0.5 gives 10 *
  // 2.5 = 25.
  float offsetLoops = d.loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    float span = d.end[i] - d.start[i];
    v[i] = d.start[i] + span * (e + offsetLoops);
  }
  return v;
}
}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// Reuses a freed slot before growing slots_. The data sits behind a unique_ptr, so references to
// it survive when a callback adds a tween and the vector moves.
Tween TweenManager::Add(std::unique_ptr<TweenData> data) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[slot].data = std::move(data);
  order_.push_back(slot);
  return Tween(this, slot, slots_[slot].generation);
}

Sequence TweenManager::AddSequence() {
  auto data = std::make_unique<TweenData>();
  data->kind = TweenKind::Sequence;
  data->ease = Ease::Linear;
  Tween t = Add(std::move(data));
  return Sequence(this, t.slot_, t.generation_);
}

// Also null for a tween that has ended but still waits for Compact, so its handle goes dead at
// once, even inside callbacks.
TweenData* TweenManager::Find(const Tween& handle) const {
  if (handle.manager_ != this || handle.slot_ >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.slot_];
  if (slot.generation != handle.generation_ || !slot.data) return nullptr;
  TweenData* data = slot.data.get();
  return data->killed || data->complete ? nullptr : data;
}

// Takes values when the tween first plays, not when it is made, so a child starts from where
// earlier ones left the node. Rewind leaves started set, so later sequence loops reuse them.
void TweenManager::Begin(TweenData& d) {
  d.started = true;
  if (d.kind == TweenKind::Sequence || d.kind == TweenKind::Callback) return;
  if (d.kind != TweenKind::Value) d.start = Read(d);
  d.end = d.start;
  bool punch = d.kind == TweenKind::PunchScale || d.kind == TweenKind::PunchPosition;
  bool shake = d.kind == TweenKind::ShakePosition || d.kind == TweenKind::ShakeRotation;
  if (shake) d.shakePath = MakeShakePath(d, random_);
  if (!punch && !shake) {
    for (std::size_t i = 0; i < d.end.size(); ++i) {
      bool moves = i >= 3 || (d.axisMask & (1u << i));
      if (moves) d.end[i] = d.relative ? d.start[i] + d.given[i] : d.given[i];
    }
    if (IsRotation(d.kind) && !d.relative && d.rotateMode == RotateMode::Shortest) {
      // Remainder picks the equivalent turn of at most 180 degrees: from 350 to 10 it gives 20, so
      // end is 370 and the node does not turn 340 back.
      d.end[0] = d.start[0] + static_cast<float>(std::remainder(d.given[0] - d.start[0], 360.0));
    }
  }
  if (d.from) {
    std::swap(d.start, d.end);
    // Written before onStart, so that callback already sees the given value on the target.
    Write(d, d.start);
  }
  if (d.onStart) d.onStart();
}

// With length 2 and 3 loops, time 3.5 gives index 1 and t = 0.75, which a yoyo plays as 0.25. Time
// 6 is finished and shows index 2 at t = 1.
bool TweenManager::ApplyAt(TweenData& d, double time) {
  double length = d.LoopLength();
  int loops = d.nested && d.loops < 0 ? 1 : d.loops;
  long index = 0;
  double t = 1;
  bool finished = false;
  // Avoids dividing by a zero length: a finite tween finishes on this call, an endless one stays
  // at t = 1.
  if (length <= kEpsilon) {
    finished = loops >= 0;
    index = finished ? loops - 1 : 0;
  } else {
    // In doubles 0.3 / 0.1 falls just under 3; the slack makes it index 3, and the clamp below
    // removes the slightly negative t.
    index = static_cast<long>(std::floor(time / length + kEpsilon));
    if (loops >= 0 && index >= loops) {
      finished = true;
      index = loops - 1;
    } else {
      t = std::clamp((time - static_cast<double>(index) * length) / length, 0.0, 1.0);
    }
  }
  index = std::max(index, 0L);
  // One long frame can pass several loops, and each gets its onStepComplete. The last loop has no
  // next index to reach, so the finished branch below reports it.
  while (d.loopsDone < index) {
    ++d.loopsDone;
    if (d.onStepComplete) d.onStepComplete();
    // A yoyo sequence turns round where it is; the others start their children over.
    if (d.kind == TweenKind::Sequence) Rewind(d, d.loopType != LoopType::Yoyo);
  }
  bool backwards = d.loopType == LoopType::Yoyo && index % 2 == 1;
  double local = backwards ? 1 - t : t;
  if (d.kind == TweenKind::Sequence) {
    ApplySequence(d, local * length, backwards);
  } else {
    Write(d, ValueAt(d, static_cast<float>(local), static_cast<int>(index)));
  }
  if (finished && d.loopsDone < loops) {
    d.loopsDone = loops;
    if (d.onStepComplete) d.onStepComplete();
  }
  return finished;
}

void TweenManager::ApplySequence(TweenData& seq, double position, bool backwards) {
  // Always in item order, also when running backwards: where children touch the same property,
  // the later one holds what the sequence shows at this position.
  for (std::size_t n = 0; n < seq.items.size(); ++n) {
    SequenceItem& item = seq.items[n];
    if (item.callback) {
      // Callbacks fire only on the way forward. done is set first, so one that throws is not
      // called again in this loop.
      if (!backwards && !item.done && position >= item.at - kEpsilon) {
        item.done = true;
        item.callback();
      }
      continue;
    }
    TweenData* child = Data(item.slot);
    if (!child || child->killed || TargetGone(*child)) continue;
    double since = position - item.at;
    if (since < child->delay - kEpsilon) continue;  // not reached in this loop
    if (!child->started) Begin(*child);
    ApplyAt(*child, std::max(0.0, since - child->delay));
    if (child->onUpdate) child->onUpdate();
    // The child is not marked complete, since the next loop plays it again; done limits onComplete
    // to once per loop. Delay 0.5, duration 1 and 2 loops end at since = 2.5.
    if (!backwards && !item.done && since >= child->FullLength() - kEpsilon) {
      item.done = true;
      if (child->onComplete) child->onComplete();
    }
  }
}

// Goes from last to first so the earliest child's start value is written last and wins: after
// moves 0 to 5 and 5 to 10 it writes 5, then 0.
void TweenManager::Rewind(TweenData& seq, bool restoreValues) {
  for (auto it = seq.items.rbegin(); it != seq.items.rend(); ++it) {
    it->done = false;
    TweenData* child = Data(it->slot);
    if (it->callback || !child || !child->started || TargetGone(*child)) continue;
    child->loopsDone = 0;
    if (child->kind == TweenKind::Sequence) {
      Rewind(*child, restoreValues);
    } else if (restoreValues) {
      Write(*child, ValueAt(*child, 0, 0));
    }
  }
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  updating_ = true;
  // The count is fixed up front, so tweens added by callbacks take their first step next frame.
  // Entries stay in order_ until Compact, which keeps the indices valid.
  for (std::size_t i = 0, count = order_.size(); i < count; ++i) {
    TweenData* d = Data(order_[i]);
    if (!d || d->killed || d->complete || d->nested) continue;
    // Tested before the pause, so a paused tween also goes with its target.
    if (TargetGone(*d)) {
      KillData(*d, false);
      continue;
    }
    if (d->paused) continue;
    d->elapsed += d->unscaled ? unscaledDeltaTime : deltaTime;
    if (d->elapsed < d->delay - kEpsilon) continue;
    bool failed = true;
    Guarded("Tween", d->id, [&] {
      Step(*d);
      failed = false;
    });
    if (failed) KillData(*d, false);  // a throwing callback ends its tween, not the others
  }
  updating_ = false;
  Compact();
}

void TweenManager::Step(TweenData& d) {
  if (!d.started) Begin(d);
  bool finished = ApplyAt(d, d.elapsed - d.delay);
  if (d.onUpdate) d.onUpdate();
  // A callback may have killed the tween during this step, and onKill has then already run.
  // complete is set first so that a kill from onComplete does nothing.
  if (finished && !d.killed) {
    d.complete = true;
    if (d.onComplete) d.onComplete();
    if (d.onKill) d.onKill();
  }
}

// Does nothing for an ended tween, so its callbacks do not run again. When updating_ is off,
// Compact frees d before this returns, so callers must not touch it afterwards.
void TweenManager::KillData(TweenData& d, bool complete) {
  if (d.killed || d.complete) return;
  if (complete && !TargetGone(d)) {
    if (!d.started) Begin(d);
    double end = d.loops < 0 ? d.LoopLength() * (d.loopsDone + 1) : d.LoopLength() * d.loops;
    ApplyAt(d, end);
    d.complete = true;
    if (d.onComplete) d.onComplete();
  }
  d.killed = true;
  if (d.onKill) d.onKill();
  if (!updating_) Compact();
}

void TweenManager::Release(std::uint32_t slot) {
  Slot& s = slots_[slot];
  if (!s.data) return;
  std::unique_ptr<TweenData> data = std::move(s.data);
  // Noted before the increment below, which makes all existing handles to this slot stale.
  if (data->complete) s.completedGeneration = s.generation;
  ++s.generation;
  free_.push_back(slot);
  for (const SequenceItem& item : data->items) {
    if (!item.callback) Release(item.slot);
  }
}

// Shifts the indices of order_ and frees data, so it must not run while the list is walked or a
// tween is stepped.
void TweenManager::Compact() {
  std::erase_if(order_, [this](std::uint32_t slot) {
    TweenData* d = Data(slot);
    if (d && !d->killed && !d->complete && !d->nested) return false;
    // A nested tween leaves order_ but keeps its data until its sequence is released. Data is
    // already null for a child whose sequence went earlier in this pass.
    if (d && !d->nested) Release(slot);
    return true;
  });
}

int TweenManager::Kill(std::string_view id, bool complete) {
  int killed = 0;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    TweenData* d = Data(order_[i]);
    if (d && !d->killed && !d->complete && !d->nested && d->id == id) {
      bool wasUpdating = std::exchange(updating_, true);  // compact once, after the loop
      KillData(*d, complete);
      // Puts back the old value instead of false, so a kill from a callback inside Update still
      // leaves compacting to Update.
      updating_ = wasUpdating;
      ++killed;
    }
  }
  if (!updating_) Compact();
  return killed;
}

// Also finds colour and fade tweens, since their data carries the node of the graphic or group.
int TweenManager::Kill(const Node& target, bool complete) {
  int killed = 0;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    TweenData* d = Data(order_[i]);
    if (d && !d->killed && !d->complete && !d->nested && d->node.get() == &target) {
      bool wasUpdating = std::exchange(updating_, true);
      KillData(*d, complete);
      updating_ = wasUpdating;
      ++killed;
    }
  }
  if (!updating_) Compact();
  return killed;
}

void TweenManager::KillAll() {
  bool wasUpdating = std::exchange(updating_, true);
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (TweenData* d = Data(order_[i]); d && !d->nested) KillData(*d, false);
  }
  updating_ = wasUpdating;
  if (!updating_) Compact();
}

// Paused and delayed tweens count too; children of a sequence do not.
bool TweenManager::IsTweening(std::string_view id) const {
  return std::any_of(order_.begin(), order_.end(), [&](std::uint32_t slot) {
    TweenData* d = Data(slot);
    return d && !d->killed && !d->complete && !d->nested && d->id == id;
  });
}

bool TweenManager::IsTweening(const Node& target) const {
  return std::any_of(order_.begin(), order_.end(), [&](std::uint32_t slot) {
    TweenData* d = Data(slot);
    return d && !d->killed && !d->complete && !d->nested && d->node.get() == &target;
  });
}

// Counts instead of taking the size, as order_ can still hold ended and nested entries.
std::size_t TweenManager::activeCount() const {
  return static_cast<std::size_t>(std::count_if(order_.begin(), order_.end(), [&](std::uint32_t slot) {
    TweenData* d = Data(slot);
    return d && !d->killed && !d->complete && !d->nested;
  }));
}

}  // namespace engine
