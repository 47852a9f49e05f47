/*
 * Converts date-times to and from a signed 64-bit number and keeps it as decimal text in the plain
 * store. WriteTimestamp encodes with ToBinary, and ReadTimestamp parses the text and decodes it
 * with FromBinary. DateTime counts ticks from 1970 and the stored form from year 1, so
 * kTicksAtUnixEpoch is added on the way out and subtracted on the way in.
 */
#include "Helper_Scripts/TimeManager.h"

#include <charconv>
#include <string>

#include "engine/storage/preferences.h"
#include "engine/util/debug_log.h"

namespace tarvix {
namespace {

using engine::DateTime;

constexpr std::uint64_t kLocalMask = 0x8000000000000000ull;
constexpr std::uint64_t kUtcMask = 0x4000000000000000ull;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;  // 0001-01-01 to 1970-01-01

std::int64_t UnixTicks(const DateTime& time) { return time.instant.time_since_epoch().count(); }

// The stored number carries no offset, so the offset is looked up for the instant and may differ
// from the one the time was written with.
DateTime FromUtcTicks(std::int64_t ticks) {
  DateTime time;
  time.instant = std::chrono::sys_time<DateTime::Ticks>(DateTime::Ticks(ticks - kTicksAtUnixEpoch));
  time.offsetMinutes = engine::LocalOffsetMinutes(std::chrono::floor<std::chrono::seconds>(time.instant));
  return time;
}

}  // namespace

std::int64_t TimeManager::ToBinary(const DateTime& time) {
  auto utcTicks = static_cast<std::uint64_t>(UnixTicks(time) + kTicksAtUnixEpoch);
  // The top bit makes the signed result negative: 1970-01-01 UTC becomes -8602016068854775808.
  return static_cast<std::int64_t>((utcTicks & kTicksMask) | kLocalMask);
}

DateTime TimeManager::FromBinary(std::int64_t binary) {
  auto bits = static_cast<std::uint64_t>(binary);
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if ((bits & kLocalMask) != 0 || (bits & kUtcMask) != 0) return FromUtcTicks(ticks);
  // No kind: the ticks are a local wall time.
  DateTime wall = FromUtcTicks(ticks);
  // The first offset was looked up as if the wall time were UTC. Subtracting it comes close to the
  // real instant, and a second lookup there settles the offset near a clock change. With 210
  // minutes, wall time 12:00 is looked up again at 08:30 and becomes 08:30 UTC.
  int offset = engine::LocalOffsetMinutes(std::chrono::floor<std::chrono::seconds>(wall.instant - std::chrono::minutes(wall.offsetMinutes)));
  wall.instant -= std::chrono::minutes(offset);
  wall.offsetMinutes = offset;
  return wall;
}

DateTime TimeManager::ReadTimestamp(std::string_view key, const DateTime& defaultValue) {
  std::string text = engine::Preferences::Plain().GetString(key, "0");
  std::int64_t binary = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  // The end check rejects trailing text: "12x" parses as 12 but stops early. A missing key reads
  // as "0" and so gives the default without a log line.
  if (error != std::errc{} || end != text.data() + text.size()) {
    engine::DebugLog("TimeManager: the timestamp under \"" + std::string(key) + "\" is not a number");
    return defaultValue;
  }
  return binary == 0 ? defaultValue : FromBinary(binary);
}

void TimeManager::WriteTimestamp(std::string_view key, const DateTime& time) {
  engine::Preferences::Plain().SetString(key, std::to_string(ToBinary(time)));
}

}  // namespace tarvix
