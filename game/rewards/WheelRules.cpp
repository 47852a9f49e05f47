/*
 * Picks the winning segment from cumulative thresholds, then nudges the stopping angle off the
 * segment borders.
 */
#include "rewards/WheelRules.h"

namespace tarvix {

int ChooseWheelSegment(int draw, bool fourthCookieLevel) {
  if (fourthCookieLevel) return 0;
  for (int i = 0; i < kWheelSegmentCount; ++i)
    if (kWheelSegments[i].chance >= draw) return i;
  return kWheelSegmentCount - 1;
}

int WheelStopAngle(int drawnAngle) {
  int angle = drawnAngle + kWheelExtraTurnsDegrees;
  const int inSegment = angle % kWheelSegmentDegrees;
  // A drawn 63 becomes 2223, 3 degrees into its segment, and moves on to 2227; 118 becomes 2278
  // and moves back to 2273.
  if (inSegment < kWheelBorderMargin)
    angle += kWheelBorderMargin - inSegment;
  else if (kWheelSegmentDegrees - inSegment < kWheelBorderMargin)
    angle -= kWheelBorderMargin - (kWheelSegmentDegrees - inSegment);
  return angle;
}

}  // namespace tarvix
