/*
 * Animates a number in a label by tweening from the value shown to a target. Each step goes
 * through Write, which records the value, so a new count can start from the middle of an old one.
 */
#include "Menu_Scripts/CountingNumber.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/tween/tweens.h"
#include "ui/Widgets.h"

namespace tarvix {

CountingNumber::~CountingNumber() {
  if (counting_) engine::KillTweens(TweenId());
}

// The object's address makes the id unique among live counters; copying is disabled, so it stays
// valid.
std::string CountingNumber::TweenId() const {
  return "count-" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void CountingNumber::Write(int value) {
  shown_ = value;
  written_ = true;
  if (label_) ui::SetText(*label_, std::to_string(value));
}

void CountingNumber::Show(int value) {
  if (counting_) engine::KillTweens(TweenId());
  counting_ = false;
  target_ = value;
  Write(value);
}

void CountingNumber::CountTo(int value) {
  // Repeating the same target does not restart a count under way.
  if (written_ && value == target_ && (counting_ || value == shown_)) return;
  if (counting_) engine::KillTweens(TweenId());
  target_ = value;
  if (!label_ || !written_ || value == shown_) {
    Show(value);
    return;
  }
  counting_ = true;
  engine::ValueTo(static_cast<float>(shown_), static_cast<float>(value), kCountSeconds,
                  [this](float v) { Write(static_cast<int>(std::lround(v))); })
      .SetEase(engine::Ease::OutQuad)
      .SetId(TweenId())
      .SetTarget(label_->node())
      .OnComplete([this] {
        counting_ = false;
        // Ends on the exact integer, whatever the last rounded step was.
        Write(target_);
      });
}

}  // namespace tarvix
