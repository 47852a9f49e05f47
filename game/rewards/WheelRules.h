// The wheel of chance's arithmetic: which segment a draw wins and where the wheel stops.
#pragma once

#include <array>

namespace tarvix {

struct WheelSegment {
  int amount = 0;  // coins
  int chance = 0;  // cumulative threshold on a draw from 1 to 99
};

inline constexpr int kWheelSegmentCount = 6;
inline constexpr int kWheelSegmentDegrees = 60;
inline constexpr int kWheelBorderMargin = 7;  // a stop never sits closer than this to a border
inline constexpr int kWheelExtraTurnsDegrees = 2160;

inline constexpr std::array<WheelSegment, kWheelSegmentCount> kWheelSegments{{
    {100, 5}, {80, 10}, {60, 15}, {40, 30}, {20, 65}, {10, 100}}};

// The first segment whose chance reaches `draw` (1..99); `fourthCookieLevel` always wins segment 0.
int ChooseWheelSegment(int draw, bool fourthCookieLevel);

// The final rotation for a drawn angle c (inside segment i of `segmentDegrees`): six turns past
// it, pushed at least 7 degrees away from the segment's borders.
int WheelStopAngle(int drawnAngle, int segmentDegrees = kWheelSegmentDegrees);

}  // namespace tarvix
