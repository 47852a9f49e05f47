/*
 * Converts between text, Unix seconds and a moment paired with its UTC offset. Both parsers read
 * the date and time fields through ReadWallTime, which treats them as if they were UTC; the
 * offset, written in the text or looked up in the local zone, is then subtracted to get the real
 * moment. The writers go the other way and add the offset before splitting into fields. Local
 * offsets come from the C library and are kept in whole minutes.
 */
#include "engine/util/date_time.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Reads exactly `width` decimal digits at `pos`, advancing it.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t width) {
  if (pos + width > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = 0; i < width; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // Moves only after all the digits passed, so a failed read leaves pos unchanged.
  pos += width;
  return value;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// A wall-clock reading: "yyyy-MM-dd?HH:mm:ss" with the given separator between date and time.
struct WallTime {
  sys_time<DateTime::Ticks> asIfUtc;
};

// On success pos ends just past the seconds, and the caller decides what may follow them.
std::optional<WallTime> ReadWallTime(std::string_view text, size_t& pos, char separator) {
  auto year = Digits(text, pos, 4);
  if (!year || !Expect(text, pos, '-')) return std::nullopt;
  auto month = Digits(text, pos, 2);
  if (!month || !Expect(text, pos, '-')) return std::nullopt;
  auto day = Digits(text, pos, 2);
  if (!day || !Expect(text, pos, separator)) return std::nullopt;
  auto hour = Digits(text, pos, 2);
  if (!hour || !Expect(text, pos, ':')) return std::nullopt;
  auto minute = Digits(text, pos, 2);
  if (!minute || !Expect(text, pos, ':')) return std::nullopt;
  auto second = Digits(text, pos, 2);
  if (!second) return std::nullopt;
  year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                      std::chrono::day(static_cast<unsigned>(*day))};
  // date.ok() rejects days such as 30 February; a leap second, :60, is refused as well.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  auto moment = sys_days(date) + hours(*hour) + minutes(*minute) + seconds(*second);
  return WallTime{time_point_cast<DateTime::Ticks>(moment)};
}

// The offset that the local zone has at the wall time given (as if it were UTC).
int LocalOffsetAtWallTime(sys_time<DateTime::Ticks> asIfUtc) {
  auto wallSeconds = floor<seconds>(asIfUtc);
  // Two passes settle on the offset valid at that wall time, also next to a change of offset.
  int offset = LocalOffsetMinutes(wallSeconds);
  // In a zone at +03:30, a wall time of 12:00 is first looked up as 12:00 UTC, then again at 08:30
  // UTC, the moment it stands for.
  return LocalOffsetMinutes(wallSeconds - minutes(offset));
}

DateTime FromLocalWallTime(sys_time<DateTime::Ticks> asIfUtc) {
  int offset = LocalOffsetAtWallTime(asIfUtc);
  return DateTime{asIfUtc - minutes(offset), offset};
}

std::string Two(int value) {  // 0..99 as two digits
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

int LocalOffsetMinutes(sys_seconds at) {
  std::time_t time = static_cast<std::time_t>(at.time_since_epoch().count());
  std::tm local{};
  localtime_r(&time, &local);
  // tm_gmtoff counts seconds east of UTC: 12600 gives 210 minutes.
  return static_cast<int>(local.tm_gmtoff / 60);
}

DateTime DateTime::Now() {
  auto now = time_point_cast<Ticks>(system_clock::now());
  return DateTime{now, LocalOffsetMinutes(floor<seconds>(now))};
}

DateTime DateTime::FromUnixSeconds(std::int64_t unixSeconds, int offset) {
  return DateTime{sys_time<Ticks>(seconds(unixSeconds)), offset};
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  size_t pos = 0;
  auto wall = ReadWallTime(text, pos, 'T');
  if (!wall) return std::nullopt;
  auto moment = wall->asIfUtc;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    std::int64_t fraction = 0;
    std::int64_t scale = kTicksPerSecond;
    size_t digits = 0;
    // The scale shrinks before it multiplies: ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000
    // ticks. After seven digits it is 1, and further digits are just skipped over.
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits)
      if (scale > 1) fraction += (text[pos] - '0') * (scale /= 10);  // finer digits than 100 ns are dropped
    if (digits == 0) return std::nullopt;
    moment += Ticks(fraction);
  }
  if (pos == text.size()) return FromLocalWallTime(moment);
  if (text[pos] == 'Z' && pos + 1 == text.size()) return DateTime{moment, 0};
  if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
  int sign = text[pos++] == '-' ? -1 : 1;
  auto offsetHours = Digits(text, pos, 2);
  if (!offsetHours || !Expect(text, pos, ':')) return std::nullopt;
  auto offsetMinutes = Digits(text, pos, 2);
  if (!offsetMinutes || pos != text.size() || *offsetHours > 14 || *offsetMinutes > 59) return std::nullopt;
  // The sign covers hours and minutes together, so -03:30 gives -210. With +03:30, a wall time of
  // 18:10 becomes 14:40 UTC.
  int offset = sign * (*offsetHours * 60 + *offsetMinutes);
  return DateTime{moment - minutes(offset), offset};
}

std::optional<DateTime> DateTime::ParseSqlText(std::string_view text) {
  size_t pos = 0;
  auto wall = ReadWallTime(text, pos, ' ');
  // Nothing may follow the seconds, not even a fraction or an offset.
  if (!wall || pos != text.size()) return std::nullopt;
  return FromLocalWallTime(wall->asIfUtc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // Index 10 is the character after yyyy-MM-dd. Without a blank there, short text included, the
  // ISO parser decides and rejects what it cannot read.
  if (text.size() > 10 && text[10] == ' ') return ParseSqlText(text);
  return ParseIso8601(text);
}

// The fraction and the offset are lost, so reading the text back need not give the same moment.
std::string DateTime::ToSqlText() const {
  auto wall = instant + minutes(offsetMinutes);
  // floor, unlike a truncating cast, keeps the time of day non-negative for dates before 1970.
  auto day = floor<days>(wall);
  year_month_day date(day);
  hh_mm_ss time(floor<seconds>(wall - day));
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

std::string DateTime::ToIso8601() const {
  std::string text = ToSqlText();
  // Relies on a four-digit year, which puts the blank between date and time at index 10.
  text[10] = 'T';
  auto wall = instant + minutes(offsetMinutes);
  std::int64_t fraction = (wall - floor<seconds>(wall)).count();
  if (fraction != 0) {
    char digits[9];
    // Leading zeros keep the place value: 50 ticks print as 0000050 and shorten to .000005. The
    // trimming loop ends because a non-zero fraction has a non-zero digit.
    std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(fraction));
    std::string_view shown(digits, 7);
    while (shown.back() == '0') shown.remove_suffix(1);
    text += '.';
    text += shown;
  }
  // Splitting the absolute value keeps the sign out of the digits: -210 becomes -03:30. Zero is
  // written as +00:00, not Z.
  int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  text += offsetMinutes < 0 ? '-' : '+';
  text += Two(offset / 60) + ":" + Two(offset % 60);
  return text;
}

// floor rounds towards the past: half a second before 1970 gives -1, not 0.
std::int64_t DateTime::UnixSeconds() const { return floor<seconds>(instant).time_since_epoch().count(); }

}  // namespace engine
