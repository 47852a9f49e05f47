// Date-times with their offset from UTC, in the two text forms the game meets:
//   ISO 8601 as the JSON serializer writes it: "2026-12-23T18:10:03.1234567+03:30" (fraction of
//   up to 7 digits, trailing zeros dropped; "Z" for UTC), and
//   the request layer's "yyyy-MM-dd HH:mm:ss" (local wall time, no offset).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/record.h"

namespace engine {

struct DateTime {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;  // 100 ns
  std::chrono::sys_time<Ticks> instant{};  // the moment, in UTC
  int offsetMinutes = 0;                   // the wall clock's offset from UTC at that moment

  static DateTime Now();                                   // local time with the local offset
  static DateTime FromUnixSeconds(std::int64_t seconds, int offsetMinutes = 0);
  static std::optional<DateTime> ParseIso8601(std::string_view text);   // also accepts no offset (as local) and "Z"
  static std::optional<DateTime> ParseSqlText(std::string_view text);   // "yyyy-MM-dd HH:mm:ss", local
  static std::optional<DateTime> Parse(std::string_view text);          // either form

  std::string ToIso8601() const;
  std::string ToSqlText() const;                           // wall time at this offset
  std::int64_t UnixSeconds() const;

  friend bool operator==(const DateTime&, const DateTime&) = default;
  // Through the tick counts: the browser edition's library has no <=> on time points.
  friend auto operator<=>(const DateTime& a, const DateTime& b) {
    return a.instant.time_since_epoch().count() <=> b.instant.time_since_epoch().count();
  }
};

int LocalOffsetMinutes(std::chrono::sys_seconds at);      // the local zone's offset at a moment

// JSON: written as ISO 8601; read from either text form, anything else throws.
template <class J>
void to_json(J& j, const DateTime& value) { j = value.ToIso8601(); }
template <class J>
void from_json(const J& j, DateTime& value) {
  auto parsed = j.is_string() ? DateTime::Parse(j.template get_ref<const std::string&>()) : std::nullopt;
  if (!parsed) throw nlohmann::json::type_error::create(302, "not a date-time", &j);
  value = *parsed;
}

}  // namespace engine
