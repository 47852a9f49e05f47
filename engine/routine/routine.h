// Timed routines as C++20 coroutines, owned by the component that starts them.
//
//   Routine Reveal(Node& tile) {
//     co_await WaitForSeconds(1);           // scaled time
//     ScaleTo(tile, 1.2f, 0.3f);
//     co_await WaitUntil([&] { return ready; });
//     co_await FlyCoins();                  // another Routine runs to its end first
//   }
//   auto handle = StartCoroutine(Reveal(tile));   // inside a Component
//
// A Routine is move-only and owns its coroutine frame; destroying it ends the routine.
// References captured by a routine must outlive it: prefer members of the owning component.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/routine/coroutine.h"

namespace engine {

struct RoutineTask;

class Routine {
 public:
  struct promise_type;
  using Handle = co::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineTask* task = nullptr;               // the started routine this frame runs for
    co::coroutine_handle<> continuation;      // the routine awaiting this one, if nested
    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    co::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      co::coroutine_handle<> await_suspend(Handle done) noexcept {
        auto next = done.promise().continuation;
        return next ? next : co::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { throw; }  // the scheduler logs it and ends the routine
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Awaiting a Routine runs it inside the awaiting one, with the same owner.
  bool await_ready() const noexcept { return done(); }
  co::coroutine_handle<> await_suspend(Handle parent) noexcept {
    handle_.promise().continuation = parent;
    handle_.promise().task = parent.promise().task;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Names one started routine, for StopCoroutine. Empty when the routine could not start.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a suspended routine waits for.
struct WaitRequest {
  enum class Kind { Seconds, RealSeconds, Until, NextFrame, EndOfFrame };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;  // Until: resumes in the first frame where it is true
};

namespace detail {
// Records the wait in the routine's task; throws std::logic_error for a routine nobody started.
void Suspend(RoutineTask* task, co::coroutine_handle<> at, WaitRequest request);
}  // namespace detail

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) {
    detail::Suspend(routine.promise().task, routine, std::move(request));
  }
  void await_resume() const noexcept {}
};

// Resumes in the first frame at which `seconds` of scaled time have passed (never the same frame).
inline WaitAwaiter WaitForSeconds(double seconds) {
  return {{WaitRequest::Kind::Seconds, seconds, {}}};
}
// As WaitForSeconds, in real (unscaled) time.
inline WaitAwaiter WaitForSecondsRealtime(double seconds) {
  return {{WaitRequest::Kind::RealSeconds, seconds, {}}};
}
// Checked once per frame in the routine phase, starting with the next frame.
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {{WaitRequest::Kind::Until, 0, std::move(condition)}};
}
inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}
// Resumes in the routine phase of the next frame.
inline WaitAwaiter NextFrame() { return {{WaitRequest::Kind::NextFrame, 0, {}}}; }
// Resumes after this frame's tweens and LateUpdates (next frame's end if already there).
inline WaitAwaiter EndOfFrame() { return {{WaitRequest::Kind::EndOfFrame, 0, {}}}; }

}  // namespace engine
