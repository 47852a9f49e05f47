// The clock the daily gifts are measured by. The desktop has no tamper-proof time source, so it
// reads the system clock; tests put their own clock in its place.
#pragma once

#include <functional>

#include "engine/util/date_time.h"

namespace tarvix {

class TrustedClock {
 public:
  static inline std::function<engine::DateTime()> source;  // empty: the system clock
  static engine::DateTime Now() { return source ? source() : engine::DateTime::Now(); }
};

}  // namespace tarvix
