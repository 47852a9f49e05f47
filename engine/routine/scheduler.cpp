/*
 * Advances coroutines frame by frame. Start runs a routine to its first wait, where Suspend notes
 * in its task what it waits for and which coroutine frame to continue; the two phase passes then
 * ask IsDue and call Resume. Stopping only marks a task, and Sweep destroys marked tasks once
 * busy_ is back to zero, so a routine can stop itself or others while it runs.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/util/debug_log.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-9;  // frame times are sums of doubles; 0.5 s may land a hair short
}

namespace detail {
void Suspend(RoutineTask* task, co::coroutine_handle<> at, WaitRequest request) {
  if (!task) throw std::logic_error("co_await in a routine that was not started by StartCoroutine");
  const FrameTime& time = task->scheduler->time();
  // With nested routines this is the inner frame; when that one ends, its final awaiter passes
  // control to the routine awaiting it.
  task->resumeAt = at;
  task->waitFrame = time.frameCount;
  task->waitBeganAtEnd = task->scheduler->inEndOfFrame_;
  // At time 10, a wait of 0.5 stores 10.5.
  if (request.kind == WaitRequest::Kind::Seconds) task->waitUntil = time.time + request.seconds;
  if (request.kind == WaitRequest::Kind::RealSeconds) task->waitUntil = time.unscaledTime + request.seconds;
  task->wait = std::move(request);
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
  // Frames are destroyed here; nothing of them runs any more.
  tasks_.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
  if (routine.done()) return {};
  auto task = std::make_unique<RoutineTask>();
  task->scheduler = this;
  task->id = nextId_++;
  task->owner = owner;
  task->routine = std::move(routine);
  // Must be set before the first resume, because Suspend throws on a null task.
  task->routine.handle().promise().task = task.get();
  task->resumeAt = task->routine.handle();
  RoutineTask& started = *task;
  tasks_.push_back(std::move(task));
  Resume(started);
  // Read before Sweep, which may destroy the task that started refers to.
  RoutineHandle handle{started.stopped ? 0 : started.id};
  Sweep();
  return handle;
}

// A routine that stops itself runs on to its next co_await and is destroyed after that.
void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& task : tasks_) {
    if (task->id == handle.id) task->stopped = true;
  }
  Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
  // A null owner would otherwise match every routine started without one.
  if (!owner) return;
  bool any = false;
  for (auto& task : tasks_) {
    if (task->owner == owner && !task->stopped) {
      task->stopped = true;
      any = true;
    }
  }
  if (any) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle && std::any_of(tasks_.begin(), tasks_.end(),
                               [&](const auto& t) { return t->id == handle.id && !t->stopped; });
}

std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped; }));
}

bool RoutineScheduler::IsDue(RoutineTask& task, bool endOfFrame) const {
  using Kind = WaitRequest::Kind;
  if (task.wait.kind == Kind::EndOfFrame) {
    // A wait begun in frame 7's routine phase is due at the end of frame 7; one begun in its end
    // phase is due at the end of frame 8.
    return endOfFrame && (task.waitFrame < time_.frameCount || !task.waitBeganAtEnd);
  }
  // A wait begun in frame 7 cannot end before frame 8, so even WaitForSeconds(0) takes a frame.
  if (endOfFrame || task.waitFrame >= time_.frameCount) return false;
  switch (task.wait.kind) {
    case Kind::Seconds: return time_.time >= task.waitUntil - kEpsilon;
    case Kind::RealSeconds: return time_.unscaledTime >= task.waitUntil - kEpsilon;
    case Kind::Until: return task.wait.condition();
    case Kind::NextFrame: return true;
    case Kind::EndOfFrame: break;
  }
  return false;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  // A counter rather than a flag, since a running routine may start another and enter Resume
  // again.
  ++busy_;
  try {
    task.resumeAt.resume();
  } catch (const std::exception& error) {
    DebugLog(std::string("Routine stopped by an exception: ") + error.what());
    task.stopped = true;
  } catch (...) {
    DebugLog("Routine stopped by an exception");
    task.stopped = true;
  }
  --busy_;
  // Tests the outermost routine, so the end of a nested one does not end the task.
  if (task.routine.done()) task.stopped = true;
}

void RoutineScheduler::RunPhase(bool endOfFrame) {
  ++busy_;
  inEndOfFrame_ = endOfFrame;
  // Routines started during the pass wait for the next one; tasks_ may grow meanwhile.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    // The task lives on the heap, so this reference survives growth of tasks_; nothing is erased
    // while busy_ is above zero.
    RoutineTask& task = *tasks_[i];
    if (task.stopped) continue;
    bool due = false;
    try {
      due = IsDue(task, endOfFrame);
    } catch (const std::exception& error) {
      DebugLog(std::string("Routine stopped: its WaitUntil condition threw: ") + error.what());
      task.stopped = true;
    }
    if (due) Resume(task);
  }
  inEndOfFrame_ = false;
  // Must come before Sweep, which does nothing while busy_ is above zero.
  --busy_;
  Sweep();
}

void RoutineScheduler::ResumeFrame() { RunPhase(false); }

void RoutineScheduler::ResumeEndOfFrame() { RunPhase(true); }

void RoutineScheduler::Sweep() {
  // A frame that is running (or a caller of it) must not be destroyed under its own feet.
  if (busy_ > 0) return;
  std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

}  // namespace engine
