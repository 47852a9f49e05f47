/*
 * Gathers actions under a lock and runs them in posting order on the caller's thread.
 */
#include "engine/core/dispatcher.h"

#include "engine/core/guarded.h"

namespace engine {

void Dispatcher::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
}

int Dispatcher::RunPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Emptying the queue first lets an action call Post without deadlocking.
    batch.swap(queue_);
  }
  for (auto& action : batch) Guarded("Posted action", "dispatcher", action);
  return static_cast<int>(batch.size());
}

}  // namespace engine
