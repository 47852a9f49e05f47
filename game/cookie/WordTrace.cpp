/*
 * Keeps the letters of one trace as a stack: Start seeds it, Enter pushes a new letter or pops the
 * top one, and Finish hands the stack over and leaves it empty.
 */
#include "cookie/WordTrace.h"

#include <algorithm>
#include <utility>

namespace tarvix {

bool WordTrace::Start(int letter) {
  if (tracing_) return false;
  tracing_ = true;
  picked_ = {letter};
  return true;
}

WordTrace::Step WordTrace::Enter(int letter) {
  if (!tracing_) return Step::None;
  if (std::find(picked_.begin(), picked_.end(), letter) == picked_.end()) {
    picked_.push_back(letter);
    return Step::Added;
  }
  // With 3, 5, 7 picked, entering 5 drops 7, while entering 7 or 3 changes nothing.
  if (picked_.size() >= 2 && picked_[picked_.size() - 2] == letter) {
    picked_.pop_back();
    return Step::Removed;
  }
  return Step::None;
}

std::vector<int> WordTrace::Finish() {
  tracing_ = false;
  return std::exchange(picked_, {});
}

}  // namespace tarvix
