/*
 * Walks a parsed JSON tree with an explicit stack of node pointers and stops at the first
 * floating-point number out of range.
 */
#include "server/src/json_guard.h"

#include <cmath>
#include <vector>

namespace tarvix::server {

bool NumbersFitRecords(const engine::Json& document) {
  constexpr double kLimit = 2147483647.0;
  std::vector<const engine::Json*> pending = {&document};
  while (!pending.empty()) {
    const engine::Json* value = pending.back();
    pending.pop_back();
    if (value->is_number_float()) {
      const double number = value->get<double>();
      // NaN compares false with every limit, so the range test alone would let it through.
      if (!std::isfinite(number) || std::fabs(number) > kLimit) return false;
    } else if (value->is_structured()) {
      for (const auto& child : *value) pending.push_back(&child);
    }
  }
  return true;
}

}  // namespace tarvix::server
