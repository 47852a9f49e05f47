/*
 * Drives a component through its life by way of two transitions, Enter and Leave, and ties its
 * routines and timers to that life. The live_ flag pairs each OnEnable with one OnDisable, and
 * timers are ordinary routines that pass through StartCoroutine.
 */
#include "engine/scene/component.h"

#include "engine/core/current.h"
#include "engine/routine/scheduler.h"
#include "engine/util/debug_log.h"

namespace engine {

namespace {
Routine InvokeAfter(std::function<void()> action, double delaySeconds) {
  co_await WaitForSeconds(delaySeconds);
  action();
}

// Keeps to the schedule start + delay + k * repeat, so late frames do not add up.
Routine InvokeEvery(std::function<void()> action, double delaySeconds, double repeatSeconds) {
  double next = Time().time + delaySeconds;
  for (;;) {
    // With delay 1 and repeat 0.5 from time 0, a call that comes late at 1.03 is followed by a
    // wait of 0.47, back to 1.5.
    co_await WaitForSeconds(next - Time().time);
    action();
    next += repeatSeconds;
  }
}
}  // namespace

Component::~Component() {
  if (HasCurrentRuntime()) CurrentRoutines().StopAll(this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    Enter();
  } else {
    Leave();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && !node_->isDestroyed() && node_->activeInHierarchy();
}

void Component::Enter() {
  if (destroyed_ || !node_->activeInHierarchy()) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Everything is tested again because Awake may have disabled, deactivated or destroyed the
  // component, or already entered it through a nested SetEnabled. A disabled component on an
  // active node still gets Awake, just not OnEnable.
  if (enabled_ && !live_ && !destroyed_ && !node_->isDestroyed() && node_->activeInHierarchy()) {
    live_ = true;
    OnEnable();
  }
}

void Component::Leave() {
  if (!live_) return;
  // Cleared before OnDisable, so a nested Leave returns at once.
  live_ = false;
  StopAllCoroutines();
  OnDisable();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!isActiveAndEnabled()) {
    DebugLog("StartCoroutine ignored: the component on \"" + node_->name + "\" is not active");
    return {};
  }
  return CurrentRoutines().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) { CurrentRoutines().Stop(handle); }

void Component::StopAllCoroutines() {
  if (HasCurrentRuntime()) CurrentRoutines().StopAll(this);
}

RoutineHandle Component::Invoke(std::function<void()> action, double delaySeconds) {
  return StartCoroutine(InvokeAfter(std::move(action), delaySeconds));
}

RoutineHandle Component::InvokeRepeating(std::function<void()> action, double delaySeconds,
                                         double repeatSeconds) {
  return StartCoroutine(InvokeEvery(std::move(action), delaySeconds, repeatSeconds));
}

}  // namespace engine
