/*
 * Places a column's tiles around step 0 and derives the slide limits from the same first step, so
 * layout and sliding agree.
 */
#include "jelly/JellyRules.h"

#include <cmath>

namespace tarvix::jelly {

// Rounds towards zero: 4 letters start at -2, and so do 5, from -2.5.
int FirstStep(int letterCount) { return static_cast<int>(std::ceil(-letterCount / 2.0)); }

SlideRange SlideLimits(int letterCount) {
  const int first = FirstStep(letterCount);
  // The offset that brings a tile to the line is its step negated, so the last tile sets the
  // bottom and the first the top: 4 letters slide from -1 to 2.
  return {-(first + letterCount - 1), -first};
}

int NearestKey(float offset) {
  int best = kLowestKey;
  for (int key = kLowestKey + 1; key <= kHighestKey; ++key)
    if (std::abs(offset - static_cast<float>(key)) < std::abs(offset - static_cast<float>(best))) best = key;
  return best;
}

}  // namespace tarvix::jelly
