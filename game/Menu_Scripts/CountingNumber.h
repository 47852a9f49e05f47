// A number on screen that counts to its new value instead of jumping, so the player sees coins
// arrive. Owns no node: the label it writes lives in the screen.
#pragma once

#include <string>

#include "engine/ui/text.h"

namespace tarvix {

class CountingNumber {
 public:
  static constexpr float kCountSeconds = 0.6f;

  explicit CountingNumber(engine::Text* label) : label_(label) {}
  ~CountingNumber();
  CountingNumber(const CountingNumber&) = delete;
  CountingNumber& operator=(const CountingNumber&) = delete;

  void Show(int value);     // at once, stopping a count under way
  void CountTo(int value);  // from what is shown now; the first value is shown at once
  engine::Text* label() const { return label_; }

 private:
  void Write(int value);
  std::string TweenId() const;

  engine::Text* label_ = nullptr;
  int shown_ = 0, target_ = 0;
  bool counting_ = false;
  bool written_ = false;
};

}  // namespace tarvix
