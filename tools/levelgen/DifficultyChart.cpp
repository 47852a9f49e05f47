/*
 * Draws from back to front: guides and axes, then ticks and their numbers, then the curves with
 * their legend. The scale is settled first from the raw values of all series, and two lambdas turn
 * a level index and a value into pixels for everything after that. Curves are averaged before they
 * are drawn, so they never rise above that scale.
 */
#include "tools/levelgen/DifficultyChart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/levelgen/PixelFont.h"

namespace content {

namespace {

constexpr int kLeft = 44, kRight = 20, kTop = 34, kBottom = 44;
constexpr uint32_t kInk = 0x000000, kGuide = 0xDDDDDD;
constexpr int kSmoothing = 5;  // levels on each side averaged into a point

// Taking one step more than the longer side keeps neighbouring samples less than a pixel apart, so
// the line has no gaps, and keeps the divisor above zero when both ends coincide.
void Line(Image& image, double x0, double y0, double x1, double y1, uint32_t colour) {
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
    // The window is cut short at the ends: of 100 values, index 0 averages six (0 to 5) and index
    // 50 averages eleven (45 to 55). The test comes before the subtraction because size_t would
    // wrap below zero.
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
  // Starting at 1 keeps toY from dividing by zero when there are no values or all are zero; count
  // starts at 1 so that count - 1 cannot wrap.
  double top = 1;
  size_t count = 1;
  for (const auto& s : series) {
    for (double v : s.values) top = std::max(top, v);
    count = std::max(count, s.values.size());
  }
  top = std::ceil(top);
  const double plotWidth = width - kLeft - kRight, plotHeight = height - kTop - kBottom;
  auto toX = [&](size_t i) { return kLeft + plotWidth * static_cast<double>(i) / std::max<size_t>(1, count - 1); };
  // Pixel rows grow downwards: at height 300 a value of 0 lands on row 256 and top on row 34.
  auto toY = [&](double v) { return height - kBottom - plotHeight * v / top; };

  for (int unit = 0; unit <= static_cast<int>(top); ++unit) {
    const int y = static_cast<int>(toY(unit));
    for (int x = kLeft; x < width - kRight; ++x) image.Set(x, y, unit == 0 ? kInk : kGuide);
    const std::string number = std::to_string(unit);
    DrawText(image, kLeft - 8 - TextWidth(number), y - kGlyphHeight, number, kInk);
  }
  for (int y = kTop; y < height - kBottom; ++y) image.Set(kLeft, y, kInk);
  for (size_t level = 0; level < count; level += 20) {
    const int x = static_cast<int>(toX(level));
    for (int dy = 1; dy <= (level % 100 == 0 ? 8 : 4); ++dy) image.Set(x, height - kBottom + dy, kInk);
    if (level % 100 == 0) {
      const std::string number = std::to_string(level + 1);  // levels as the player counts them
      DrawText(image, x - TextWidth(number) / 2, height - kBottom + 12, number, kInk);
    }
  }
  const std::string axis = "LEVEL";
  DrawText(image, kLeft + static_cast<int>(plotWidth) / 2 - TextWidth(axis) / 2, height - 14, axis, kInk);

  int legendX = kLeft;
  for (const auto& s : series) {
    const auto smooth = Smooth(s.values);
    for (size_t i = 1; i < smooth.size(); ++i) Line(image, toX(i - 1), toY(smooth[i - 1]), toX(i), toY(smooth[i]), s.colour);
    for (int dy = 0; dy < 10; ++dy)
      for (int dx = 0; dx < 10; ++dx) image.Set(legendX + dx, 10 + dy, s.colour);
    legendX += 16 + DrawText(image, legendX + 16, 10, s.label, kInk) + 24;
  }
  return image;
}

}  // namespace content
