/*
 * Converts between a count of seconds and the text form of a time span. Formatting splits the
 * count into fields by division. Parsing strips the sign, then any fraction, then reads days,
 * hours, minutes and seconds from left to right, each read consuming its part of the text.
 */
#include "WebService_Scripts/Models/TimeSpanText.h"

#include <charconv>
#include <cstdio>

namespace tarvix {

namespace {

// Reads digits up to `stop` (or the end); advances `text`.
std::optional<int64_t> ReadNumber(std::string_view& text, char stop) {
  // When the stop character is missing, the whole rest is read and the text becomes empty, so a
  // following read fails on it. That is how "12:30" is refused for want of seconds.
  size_t end = text.find(stop);
  std::string_view digits = text.substr(0, end);
  int64_t value = 0;
  auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc{} || ptr != digits.data() + digits.size()) return std::nullopt;
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  return value;
}

}  // namespace

std::string FormatTimeSpan(int64_t seconds) {
  const bool negative = seconds < 0;
  // The sign is taken off first because / and % on a negative count would give negative fields:
  // -90 becomes "-00:01:30".
  if (negative) seconds = -seconds;
  const int64_t days = seconds / 86400;
  char text[48];
  // The day field appears only from 86400 seconds on, so 86399 gives "23:59:59" and 86400 gives
  // "1.00:00:00".
  if (days > 0)
    std::snprintf(text, sizeof text, "%s%lld.%02lld:%02lld:%02lld", negative ? "-" : "", static_cast<long long>(days),
                  static_cast<long long>(seconds / 3600 % 24), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
  else
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", negative ? "-" : "", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

std::optional<int64_t> ParseTimeSpan(std::string_view text) {
  int64_t sign = 1;
  if (!text.empty() && text.front() == '-') { sign = -1; text.remove_prefix(1); }
  // A dot counts as a fraction only after the last colon; in "1.02:03:04" it stands before and is
  // kept for the days.
  if (auto fraction = text.rfind('.'); fraction != std::string_view::npos && fraction > text.rfind(':'))
    text = text.substr(0, fraction);  // drop fractions of a second
  int64_t days = 0;
  const size_t colon = text.find(':');
  if (const size_t dot = text.find('.'); dot != std::string_view::npos && dot < colon) {
    auto d = ReadNumber(text, '.');
    if (!d) return std::nullopt;
    days = *d;
  }
  auto h = ReadNumber(text, ':');
  auto m = ReadNumber(text, ':');
  auto s = ReadNumber(text, ':');
  // Text left over after the seconds, such as a fourth field, is refused too.
  if (!h || !m || !s || !text.empty() || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
  // For "1.02:03:04": 1 * 24 + 2 = 26 hours, 1563 minutes, 93784 seconds.
  return sign * (((days * 24 + *h) * 60 + *m) * 60 + *s);
}

}  // namespace tarvix
