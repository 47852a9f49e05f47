/*
 * Only the front toast's time runs down, so waiting in the queue costs a message none of its
 * duration.
 */
#include "engine/ui/toast.h"

namespace engine {

void ToastQueue::Show(std::string text, ToastLength length) {
  queue_.push_back({std::move(text), length == ToastLength::Long ? kToastLongSeconds : kToastShortSeconds});
}

void ToastQueue::Update(double unscaledDeltaTime) {
  if (queue_.empty()) return;
  queue_.front().secondsLeft -= unscaledDeltaTime;
  // The tolerance absorbs rounding left by repeated subtraction.
  if (queue_.front().secondsLeft <= 1e-9) queue_.pop_front();
}

}  // namespace engine
