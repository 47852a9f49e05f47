// Game-wide constant lists.
#pragma once

#include <array>
#include <cstddef>

namespace tarvix::Helper_Scripts::Constants {

// Extra words that fill the cup for the (i+1)-th time; past the end the last entry applies.
inline constexpr std::array<int, 20> cupPrizeWordCount{5, 5, 10, 10, 10, 20, 20, 20, 20, 30,
                                                       30, 30, 30, 30, 40, 40, 40, 40, 40, 50};

// The cup size for the given number of prizes already released.
constexpr int CupPrizeWordCountFor(int claimedCount) {
  if (claimedCount < 0) claimedCount = 0;
  return claimedCount < static_cast<int>(cupPrizeWordCount.size()) ? cupPrizeWordCount[static_cast<std::size_t>(claimedCount)]
                                                                  : cupPrizeWordCount.back();
}

}  // namespace tarvix::Helper_Scripts::Constants
