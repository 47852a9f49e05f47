// The online wheel's arithmetic: the respin price ladder, the shuffle of the server's package
// onto the eight segments and where the wheel stops for a segment.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "WebService_Scripts/Models/Result/OnlineResults.h"

namespace tarvix {

inline constexpr int kOnlineWheelSegmentCount = 8;
inline constexpr int kOnlineWheelSegmentDegrees = 45;

// Coins by the number of spins made so far: the first spin is free, respin k costs entry k.
inline constexpr std::array<int, 11> kRespinPrices{0, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};

// Fisher-Yates on the process's random source: for n from the count down to 2, j in 0..n-1.
void ShufflePackage(std::vector<WheelOfFortuneItem>& package);

// Where in the package the item with `prizeId` sits; none when the server named no item of it.
std::optional<int> PrizeIndex(const std::vector<WheelOfFortuneItem>& package, int prizeId);

// The absolute angle a spin to segment `segment` ends at: a draw inside the segment, six turns on,
// at least 7 degrees from its borders.
int OnlineWheelStopAngle(int segment);

// "20" or "12.5": a percentage as the wheel shows it.
std::string PercentText(double percent);

}  // namespace tarvix
