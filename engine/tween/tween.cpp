/*
 * Tween and Sequence are light handles whose data lives in the manager, and most calls look it up
 * afresh. A handle that no longer resolves makes the setters do nothing and the queries give false
 * or 0. A sequence is a tween whose data lists child tweens and callbacks with their start times.
 * While it is built, length marks the end of its timeline and lastStart the start of the tween
 * inserted last; Append and Join place the next tween by these. Tweens can be added only before
 * the sequence or the tween itself has started.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/tween/tween_data.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {
TweenData* Get(TweenManager* manager, const Tween& tween) { return manager ? manager->Find(tween) : nullptr; }
}  // namespace

// Change runs at once and only when the handle resolves, which is why the setters' lambdas may
// capture their arguments by reference. The handle is returned either way, so a chain goes on
// after a tween is gone.
template <class Change>
Tween& Tween::Modify(Change change) {
  if (TweenData* d = Get(manager_, *this)) change(*d);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  return Modify([&](TweenData& d) { d.ease = ease; });
}
Tween& Tween::SetDelay(float seconds) {
  return Modify([&](TweenData& d) { d.delay = std::max(0.f, seconds); });
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  return Modify([&](TweenData& d) {
    // Any negative count becomes -1, which Duration() treats as endless, and 0 becomes 1, so a
    // tween plays at least once.
    d.loops = loops < 0 ? -1 : std::max(loops, 1);
    d.loopType = type;
  });
}
Tween& Tween::SetId(std::string id) {
  return Modify([&](TweenData& d) { d.id = std::move(id); });
}
Tween& Tween::SetRelative(bool relative) {
  return Modify([&](TweenData& d) { d.relative = relative; });
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  return Modify([&](TweenData& d) { d.unscaled = unscaled; });
}
Tween& Tween::SetTarget(Node& node) {
  return Modify([&](TweenData& d) {
    d.node = node;
    d.hasTarget = true;
  });
}
Tween& Tween::From() {
  return Modify([](TweenData& d) { d.from = true; });
}
Tween& Tween::OnStart(std::function<void()> action) {
  return Modify([&](TweenData& d) { d.onStart = std::move(action); });
}
Tween& Tween::OnUpdate(std::function<void()> action) {
  return Modify([&](TweenData& d) { d.onUpdate = std::move(action); });
}
Tween& Tween::OnStepComplete(std::function<void()> action) {
  return Modify([&](TweenData& d) { d.onStepComplete = std::move(action); });
}
Tween& Tween::OnComplete(std::function<void()> action) {
  return Modify([&](TweenData& d) { d.onComplete = std::move(action); });
}
Tween& Tween::OnKill(std::function<void()> action) {
  return Modify([&](TweenData& d) { d.onKill = std::move(action); });
}

void Tween::Kill(bool complete) {
  // A tween inside a sequence is left alone, since the sequence's items still refer to its slot.
  // Complete() comes through here and follows the same rule.
  if (TweenData* d = Get(manager_, *this); d && !d->nested) manager_->KillData(*d, complete);
}

void Tween::Complete() { Kill(true); }

void Tween::Pause() {
  if (TweenData* d = Get(manager_, *this)) d->paused = true;
}

void Tween::Play() {
  if (TweenData* d = Get(manager_, *this)) d->paused = false;
}

void Tween::Restart() {
  TweenData* d = Get(manager_, *this);
  if (!d || d->nested) return;
  // The start state is applied only if the tween has started. For a sequence, its items are
  // rewound as well.
  if (d->started) {
    manager_->ApplyAt(*d, 0);
    if (d->kind == TweenKind::Sequence) manager_->Rewind(*d, true);
  }
  // Elapsed time includes the delay, so zero puts the tween back before its delay, not just at its
  // first frame.
  d->elapsed = 0;
  d->loopsDone = 0;
  d->paused = false;
}

bool Tween::IsActive() const { return Get(manager_, *this) != nullptr; }

bool Tween::IsPlaying() const {
  TweenData* d = Get(manager_, *this);
  return d && !d->paused;
}

bool Tween::IsComplete() const {
  // Reads the slot directly because the usual lookup cannot find a tween that was released.
  // Comparing generations keeps a handle from answering for a different tween in the same slot.
  if (!manager_ || slot_ >= manager_->slots_.size()) return false;
  const auto& slot = manager_->slots_[slot_];
  if (slot.completedGeneration == generation_) return true;  // released after completing
  return slot.generation == generation_ && slot.data && slot.data->complete;
}

float Tween::Duration(bool includeLoops) const {
  TweenData* d = Get(manager_, *this);
  if (!d) return 0;
  double loop = d->LoopLength();
  if (!includeLoops) return static_cast<float>(loop);
  // A loop length of 2 with 3 loops gives 6; endless tweens give -1.
  return d->loops < 0 ? -1.f : static_cast<float>(loop * d->loops);
}

float Tween::Elapsed(bool includeLoops) const {
  TweenData* d = Get(manager_, *this);
  if (!d) return 0;
  double played = std::max(0.0, d->elapsed - d->delay);
  double loop = d->LoopLength();
  // With a delay of 1, a loop length of 2 and 6 elapsed, 5 have been played: that is the result
  // with loops, and 1 without. The test for a zero loop length avoids fmod by zero, which gives
  // NaN.
  return static_cast<float>(includeLoops || loop <= 0 ? played : std::fmod(played, loop));
}

// ---------------------------------------------------------------------------------------------
// Sequence

namespace {
// The sequence and the tween to put in it, or nulls when either cannot take part.
std::pair<TweenData*, TweenData*> Pair(TweenManager* manager, const Tween& seq, const Tween& child) {
  TweenData* s = Get(manager, seq);
  TweenData* c = Get(manager, child);
  // Items are fixed once playback starts. The child must also be unstarted, in no other sequence
  // and not the sequence itself. A non-null second result implies a non-null first, so callers
  // need test only the second.
  if (!s || s->kind != TweenKind::Sequence || s->started) return {nullptr, nullptr};
  if (!c || c == s || c->nested || c->started) return {s, nullptr};
  return {s, c};
}
}  // namespace

Sequence& Sequence::Insert(float at, Tween tween) {
  auto [s, c] = Pair(manager_, *this, tween);
  if (!c) throw std::logic_error("Sequence: only a fresh tween can join a sequence that has not started");
  c->nested = true;
  // The child leaves the manager's own list and from here on is reached through the sequence's
  // item, which stores its slot.
  std::erase(manager_->order_, tween.slot_);
  s->items.push_back({at, tween.slot_, {}, false});
  s->lastStart = at;
  // The end moves only when the child reaches past it: a full length of 2 inserted at 3 stretches
  // a length of 4 to 5, while at 1 it changes nothing.
  s->length = std::max(s->length, at + c->FullLength());
  return *this;
}

Sequence& Sequence::Append(Tween tween) {
  TweenData* s = Get(manager_, *this);
  // If the sequence is gone, 0 is passed on and Insert throws.
  return Insert(s ? static_cast<float>(s->length) : 0.f, tween);
}

Sequence& Sequence::Join(Tween tween) {
  TweenData* s = Get(manager_, *this);
  // After appending tweens of 2 and 1 seconds, lastStart is 2, so the joined tween starts together
  // with the second.
  return Insert(s ? static_cast<float>(s->lastStart) : 0.f, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
  // An interval is no item, just a later end that the next Append starts from.
  if (TweenData* s = Get(manager_, *this)) s->length += std::max(0.f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (TweenData* s = Get(manager_, *this)) {
    // Items, lastStart and length all move, so a Join or Append that follows still lines up with
    // the shifted tweens.
    for (auto& item : s->items) item.at += seconds;
    s->lastStart += seconds;
    s->length += std::max(0.f, seconds);
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> action) {
  if (TweenData* s = Get(manager_, *this)) {
    // A callback item carries an action in place of a child, so its slot number is just a filler.
    // lastStart is not touched: a later Join still lines up with the last tween, not the callback.
    s->items.push_back({at, 0, std::move(action), false});
    s->length = std::max<double>(s->length, at);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
  TweenData* s = Get(manager_, *this);
  return InsertCallback(s ? static_cast<float>(s->length) : 0.f, std::move(action));
}

}  // namespace engine
