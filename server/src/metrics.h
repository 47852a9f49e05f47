// Request counters and latency histograms by operation, in Prometheus' text format.
#pragma once

#include <array>
#include <atomic>
#include <string>
#include <string_view>

namespace tarvix::server {

class Metrics {
 public:
  static constexpr size_t kOperations = 11;  // the ten operations and "other" (unknown routes)
  static constexpr size_t kOther = 10;

  void Record(size_t operation, bool error, double seconds);
  std::string Render() const;

 private:
  static constexpr std::array<double, 10> kBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.5, 2.5};
  struct Series {
    std::atomic<uint64_t> requests{0}, errors{0}, microseconds{0};
    std::array<std::atomic<uint64_t>, kBuckets.size()> buckets{};
  };
  std::array<Series, kOperations> series_;
};

}  // namespace tarvix::server
