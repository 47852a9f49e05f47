// Where the runtime's time comes from: the real monotonic clock in the app, a virtual one in tests.
#pragma once

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;  // seconds since an arbitrary start; never goes back
};

class RealClock final : public Clock {
 public:
  RealClock();
  double Now() const override;

 private:
  double start_;
};

// Time stands still until a test moves it.
class VirtualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

}  // namespace engine
