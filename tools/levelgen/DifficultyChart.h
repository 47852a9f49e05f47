// The difficulty curve as a picture: one line per measure over the level numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/Png.h"

namespace content {

struct ChartSeries {
  uint32_t colour;             // 0xRRGGBB
  std::string label;           // in the legend, in the chart font's capitals
  std::vector<double> values;  // one per level
};

// Each line is smoothed over a few levels so the trend shows through the level-to-level mix;
// horizontal guides mark every whole unit, numbered on the left axis; ticks mark every season
// of 20 levels, longer and numbered every 100; a legend names each colour along the top.
Image DrawDifficultyChart(const std::vector<ChartSeries>& series, int width, int height);

}  // namespace content
