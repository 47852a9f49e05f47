// Background threads for blocking work (HTTP, probes). Results go back through the Dispatcher:
//   pool.Run([&] { auto r = Fetch(); dispatcher.Post([r] { Show(r); }); });
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  explicit WorkerPool(int threads = 2);
  ~WorkerPool();  // finishes queued work, then joins
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Run(std::function<void()> work);  // thread-safe; an exception thrown by work is logged and dropped
  void WaitIdle();                       // blocks until every queued and running job has finished

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  int running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
