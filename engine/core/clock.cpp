/*
 * Reports seconds since construction from the steady clock, so setting the system's time does not
 * move it.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace engine {

namespace {
double MonotonicSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

RealClock::RealClock() : start_(MonotonicSeconds()) {}

double RealClock::Now() const { return MonotonicSeconds() - start_; }

}  // namespace engine
