// Runs started routines: resumes each one when what it waits for has happened.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/routine/coroutine.h"
#include "engine/routine/routine.h"

namespace engine {

class Component;
class RoutineScheduler;

RoutineScheduler& CurrentRoutines();  // the current runtime's

// One started routine (internal to the scheduler, named in routine.h's awaiters).
struct RoutineTask {
  RoutineScheduler* scheduler = nullptr;
  std::uint64_t id = 0;
  const Component* owner = nullptr;   // null for routines nobody owns
  Routine routine;                    // the outermost routine; owns the whole chain
  co::coroutine_handle<> resumeAt;   // the innermost suspended frame
  WaitRequest wait;
  double waitUntil = 0;               // Seconds/RealSeconds: the clock value to reach
  std::int64_t waitFrame = 0;         // frame in which the wait began
  bool waitBeganAtEnd = false;        // ... during that frame's end-of-frame phase
  bool stopped = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
  ~RoutineScheduler();

  // Runs the routine up to its first co_await. Returns an empty handle if it finished at once.
  RoutineHandle Start(Routine routine, const Component* owner = nullptr);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t runningCount() const;

  void ResumeFrame();        // the routine phase: every wait except EndOfFrame
  void ResumeEndOfFrame();   // the end-of-frame phase

  const FrameTime& time() const { return time_; }

 private:
  friend void detail::Suspend(RoutineTask*, co::coroutine_handle<>, WaitRequest);
  bool IsDue(RoutineTask& task, bool endOfFrame) const;
  void Resume(RoutineTask& task);
  void RunPhase(bool endOfFrame);
  void Sweep();

  const FrameTime& time_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::uint64_t nextId_ = 1;
  int busy_ = 0;               // > 0 while a pass or a routine runs: stopped tasks wait for Sweep
  bool inEndOfFrame_ = false;
};

}  // namespace engine
