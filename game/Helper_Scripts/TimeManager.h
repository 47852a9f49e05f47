// Timestamps in the plain store, as the decimal text of the date-time's 64-bit binary form:
// 100 ns ticks since 0001-01-01 with the kind in the top two bits (local times keep their UTC
// ticks and set the top bit).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/util/date_time.h"

namespace tarvix {

class TimeManager {
 public:
  // The stored time; defaultValue when the key is missing, 0 or not a number.
  static engine::DateTime ReadTimestamp(std::string_view key, const engine::DateTime& defaultValue);
  static void WriteTimestamp(std::string_view key, const engine::DateTime& time);

  static std::int64_t ToBinary(const engine::DateTime& time);      // the local form
  static engine::DateTime FromBinary(std::int64_t binary);         // any of the three kinds
};

}  // namespace tarvix
