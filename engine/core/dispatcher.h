// Main-thread queue: actions posted from any thread run at the start of the next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Dispatcher {
 public:
  void Post(std::function<void()> action);  // thread-safe
  // Runs what was posted before the call; actions posted meanwhile wait for the next call.
  // Returns how many ran.
  int RunPending();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
