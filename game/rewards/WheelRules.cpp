/*
 * Turns a draw into a segment through cumulative thresholds, and an angle in that segment into the
 * wheel's final rotation.
 */
#include "rewards/WheelRules.h"

namespace tarvix {

int ChooseWheelSegment(int draw, bool fourthCookieLevel) {
  if (fourthCookieLevel) return 0;
  // A draw of 12 passes 5 and 10 and stops at 15, segment 2.
  for (int i = 0; i < kWheelSegmentCount; ++i)
    if (kWheelSegments[i].chance >= draw) return i;
  return kWheelSegmentCount - 1;
}

// An angle of 62 becomes 2222, 2 past a border, and moves to 2227; 118 becomes 2278 and moves back
// to 2273.
int WheelStopAngle(int drawnAngle, int segmentDegrees) {
  int angle = drawnAngle + kWheelExtraTurnsDegrees;
  const int inSegment = angle % segmentDegrees;
  if (inSegment < kWheelBorderMargin)
    angle += kWheelBorderMargin - inSegment;
  else if (segmentDegrees - inSegment < kWheelBorderMargin)
    angle -= kWheelBorderMargin - (segmentDegrees - inSegment);
  return angle;
}

}  // namespace tarvix
