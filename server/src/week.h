// Weeks run Monday 00:00 to Monday 00:00 UTC: the online board's period and the default VIP one.
#pragma once

#include <cstdint>

namespace tarvix::server {

inline int64_t WeekStart(int64_t now) {
  const int64_t day = now >= 0 ? now / 86400 : (now - 86399) / 86400;
  return (day - (day + 3) % 7) * 86400;  // day 0, 1970-01-01, was a Thursday
}

inline int64_t NextWeekStart(int64_t now) { return WeekStart(now) + 7 * 86400; }

}  // namespace tarvix::server
