// The difficulty curve as a picture: one line per measure over the level numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/Png.h"

namespace content {

struct ChartSeries {
  uint32_t colour;             // 0xRRGGBB
  std::vector<double> values;  // one per level
};

// Each line is smoothed over a few levels so the trend shows through the level-to-level mix;
// horizontal guides mark every whole unit, ticks every season of 20 levels (longer every 100),
// and a legend square of each colour sits at the top left.
Image DrawDifficultyChart(const std::vector<ChartSeries>& series, int width, int height);

}  // namespace content
