/*
 * Runs queued jobs on a fixed set of threads sharing one deque under one mutex. Run adds a job and
 * wakes a thread; Loop takes the oldest job and runs it with the mutex released, so other threads
 * can work meanwhile.
 */
#include "engine/core/worker_pool.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/util/debug_log.h"

namespace engine {

WorkerPool::WorkerPool(int threads) {
  // Zero or a negative count still gives one thread, so queued jobs get run.
  for (int i = 0; i < std::max(threads, 1); ++i) threads_.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void WorkerPool::Run(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(work));
  }
  wake_.notify_one();
}

void WorkerPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void WorkerPool::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and the queue is drained
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // Raised before unlocking, so WaitIdle cannot mistake an empty queue for finished work while
    // this job runs.
    ++running_;
    lock.unlock();
    try {
      job();
    } catch (const std::exception& error) {
      DebugLog(std::string("Worker job failed: ") + error.what());
    } catch (...) {
      DebugLog("Worker job failed");
    }
    lock.lock();
    --running_;
    if (jobs_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace engine
