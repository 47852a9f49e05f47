// The arithmetic of the jelly columns, in whole steps of the reference rows: where a column's
// tiles stand, how far it slides, and the row it settles on.
#pragma once

namespace tarvix::jelly {

inline constexpr int kLowestKey = -5;
inline constexpr int kHighestKey = 5;

// The step of a column's first tile: its n tiles stand at steps FirstStep(n) ... FirstStep(n) + n - 1.
int FirstStep(int letterCount);

// The slide range of a column, as keys of the reference rows: one of its tiles always rests on
// the reading line (key 0).
struct SlideRange {
  int bottom = 0;
  int top = 0;
};
SlideRange SlideLimits(int letterCount);

// The key of the reference row nearest `offset` (in steps); half-way goes to the lower key.
int NearestKey(float offset);

}  // namespace tarvix::jelly
