/*
 * Counts answered requests in one set of atomic counters per operation and prints them all as text
 * on demand. Record and Render share the counters without a lock, so a page printed during a
 * request may show it in some counters and not yet in others.
 */
#include "server/src/metrics.h"

#include <cstdio>

#include "WebService_Scripts/Models/WebServiceName.h"

namespace tarvix::server {
namespace {

// Render hands data() to a %s format, so a label must end in a NUL, as a string literal does.
std::string_view Label(size_t operation) {
  return operation == Metrics::kOther ? "other" : WebServiceLabel(static_cast<WebServiceName>(operation));
}

}  // namespace

void Metrics::Record(size_t operation, bool error, double seconds) {
  // at() throws std::out_of_range for an index of kOperations or more.
  Series& s = series_.at(operation);
  s.requests.fetch_add(1, std::memory_order_relaxed);
  if (error) s.errors.fetch_add(1, std::memory_order_relaxed);
  s.microseconds.fetch_add(static_cast<uint64_t>(seconds * 1e6), std::memory_order_relaxed);
  // Buckets are cumulative: 0.003 s counts in the 0.005 bucket and in every larger one. A time
  // above 2.5 s enters none of them and shows only under +Inf.
  for (size_t b = 0; b < kBuckets.size(); ++b)
    if (seconds <= kBuckets[b]) s.buckets[b].fetch_add(1, std::memory_order_relaxed);
}

std::string Metrics::Render() const {
  std::string out;
  char line[256];
  out += "# HELP tarvix_requests_total Requests answered, by operation.\n# TYPE tarvix_requests_total counter\n";
  for (size_t op = 0; op < kOperations; ++op) {
    std::snprintf(line, sizeof line, "tarvix_requests_total{operation=\"%s\"} %llu\n", Label(op).data(),
                  static_cast<unsigned long long>(series_[op].requests.load()));
    out += line;
  }
  out += "# HELP tarvix_errors_total Answers with HasError or a non-2xx status, by operation.\n# TYPE tarvix_errors_total counter\n";
  for (size_t op = 0; op < kOperations; ++op) {
    std::snprintf(line, sizeof line, "tarvix_errors_total{operation=\"%s\"} %llu\n", Label(op).data(),
                  static_cast<unsigned long long>(series_[op].errors.load()));
    out += line;
  }
  out += "# HELP tarvix_request_seconds Time to answer, by operation.\n# TYPE tarvix_request_seconds histogram\n";
  for (size_t op = 0; op < kOperations; ++op) {
    const Series& s = series_[op];
    for (size_t b = 0; b < kBuckets.size(); ++b) {
      std::snprintf(line, sizeof line, "tarvix_request_seconds_bucket{operation=\"%s\",le=\"%g\"} %llu\n", Label(op).data(),
                    kBuckets[b], static_cast<unsigned long long>(s.buckets[b].load()));
      out += line;
    }
    // The +Inf bucket takes in every request, so it is printed from the same counter as the count.
    // The sum goes back from microseconds to seconds.
    std::snprintf(line, sizeof line,
                  "tarvix_request_seconds_bucket{operation=\"%s\",le=\"+Inf\"} %llu\n"
                  "tarvix_request_seconds_sum{operation=\"%s\"} %.6f\n"
                  "tarvix_request_seconds_count{operation=\"%s\"} %llu\n",
                  Label(op).data(), static_cast<unsigned long long>(s.requests.load()), Label(op).data(),
                  static_cast<double>(s.microseconds.load()) / 1e6, Label(op).data(),
                  static_cast<unsigned long long>(s.requests.load()));
    out += line;
  }
  return out;
}

}  // namespace tarvix::server
