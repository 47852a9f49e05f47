// Short messages at the bottom of the screen, drawn by the engine: one at a time, in order.
#pragma once

#include <deque>
#include <string>

namespace engine {

enum class ToastLength { Short, Long };
inline constexpr double kToastShortSeconds = 2.0;
inline constexpr double kToastLongSeconds = 3.5;

struct Toast {
  std::string text;
  double secondsLeft = 0;
};

class ToastQueue {
 public:
  void Show(std::string text, ToastLength length);
  void Update(double unscaledDeltaTime);
  const Toast* current() const { return queue_.empty() ? nullptr : &queue_.front(); }
  void Clear() { queue_.clear(); }

 private:
  std::deque<Toast> queue_;
};

}  // namespace engine
