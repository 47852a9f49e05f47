// The JSON serializer's text form of a time span, "[-][d.]hh:mm:ss[.fffffff]", as OnlineConfig's
// VipRemaining carries it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvix {

std::string FormatTimeSpan(int64_t seconds);                           // 93784 -> "1.02:03:04"
std::optional<int64_t> ParseTimeSpan(std::string_view text);          // whole seconds, or none

}  // namespace tarvix
