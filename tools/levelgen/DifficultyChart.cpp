/*
 * Scales all series to one shared pair of axes, then paints guides, ticks, smoothed lines and
 * legend squares into an image. The largest value and the longest series are found first, because
 * every position depends on them. Later painting covers earlier, so the lines lie over the guides.
 */
#include "tools/levelgen/DifficultyChart.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr int kMargin = 30;
constexpr int kSmoothing = 5;  // levels on each side averaged into a point

void Line(Image& image, double x0, double y0, double x1, double y1, uint32_t colour) {
  // One step more than the longer side, so the line has no gaps and a zero-length one does not
  // divide by zero.
  const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t)), y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
    image.Set(x, y, colour), image.Set(x, y + 1, colour);
  }
}

std::vector<double> Smooth(const std::vector<double>& values) {
  std::vector<double> smooth(values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    // The window shrinks at the ends: the first point averages six values, one in the middle
    // eleven. Comparing before subtracting keeps the unsigned index from wrapping.
    const size_t from = i >= kSmoothing ? i - kSmoothing : 0, to = std::min(values.size(), i + kSmoothing + 1);
    double sum = 0;
    for (size_t k = from; k < to; ++k) sum += values[k];
    smooth[i] = sum / static_cast<double>(to - from);
  }
  return smooth;
}

}  // namespace

Image DrawDifficultyChart(const std::vector<ChartSeries>& series, int width, int height) {
  Image image(width, height);
  // Starts at 1 so that empty or all-zero series still give toY a divisor.
  double top = 1;
  size_t count = 1;
  for (const auto& s : series) {
    for (double v : s.values) top = std::max(top, v);
    count = std::max(count, s.values.size());
  }
  top = std::ceil(top);
  const double plotWidth = width - 2 * kMargin, plotHeight = height - 2 * kMargin;
  auto toX = [&](size_t i) { return kMargin + plotWidth * static_cast<double>(i) / std::max<size_t>(1, count - 1); };
  // Pixel rows grow downwards, so zero lies at the bottom margin and `top` at the upper one.
  auto toY = [&](double v) { return height - kMargin - plotHeight * v / top; };

  for (int unit = 0; unit <= static_cast<int>(top); ++unit)
    for (int x = kMargin; x < width - kMargin; ++x) image.Set(x, static_cast<int>(toY(unit)), unit == 0 ? 0x000000 : 0xDDDDDD);
  for (int y = kMargin; y < height - kMargin; ++y) image.Set(kMargin, y, 0x000000);
  // A tick under every season of 20 levels, a longer one every 100.
  for (size_t level = 0; level < count; level += 20)
    for (int dy = 1; dy <= (level % 100 == 0 ? 8 : 4); ++dy) image.Set(static_cast<int>(toX(level)), height - kMargin + dy, 0x000000);

  for (size_t s = 0; s < series.size(); ++s) {
    const auto smooth = Smooth(series[s].values);
    for (size_t i = 1; i < smooth.size(); ++i)
      Line(image, toX(i - 1), toY(smooth[i - 1]), toX(i), toY(smooth[i]), series[s].colour);
    for (int dy = 0; dy < 10; ++dy)
      for (int dx = 0; dx < 10; ++dx) image.Set(kMargin + 10 + static_cast<int>(s) * 20 + dx, 8 + dy, series[s].colour);
  }
  return image;
}

}  // namespace content
