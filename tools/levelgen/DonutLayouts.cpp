#include "tools/levelgen/DonutLayouts.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace content {

namespace {

constexpr int kGrid = 96;
constexpr int kSpacing = 16;     // tiles of the regular shapes are this many grid cells apart
constexpr int kWordLength = 4;
constexpr int kLatticeColumns = 6;

// A regular word: four tiles along a row (in reading order) or down a column.
struct Stroke {
  int column, row;  // of the first letter, the column counted in reading order
  bool down;
};

const std::map<std::string, std::vector<Stroke>>& Shapes() {
  static const std::map<std::string, std::vector<Stroke>> shapes = {
      {"single", {{0, 0, false}}},
      {"two-rows", {{0, 0, false}, {0, 2, false}}},
      {"chain", {{0, 0, false}, {3, 0, true}}},           // the second word starts on the first one's last letter
      {"cross", {{0, 1, false}, {1, 0, true}}},
      {"corner", {{0, 0, false}, {0, 0, true}}},
      {"three-rows", {{0, 0, false}, {0, 2, false}, {0, 4, false}}},
      {"hook", {{0, 0, false}, {3, 0, true}, {0, 3, false}}},
      {"comb", {{0, 0, false}, {1, 0, true}, {3, 0, true}}},
      {"ring", {{0, 0, false}, {0, 0, true}, {3, 0, true}, {0, 3, false}}},
      {"window", {{0, 0, false}, {0, 3, false}, {1, 0, true}, {2, 0, true}}},
  };
  return shapes;
}

// Adds a point once and returns its index.
int PointIndex(DonutLayout& layout, GridPoint point) {
  auto it = std::find(layout.points.begin(), layout.points.end(), point);
  if (it != layout.points.end()) return static_cast<int>(it - layout.points.begin());
  layout.points.push_back(point);
  return static_cast<int>(layout.points.size()) - 1;
}

// The staggered lattice of the second variant: column j, row r with j + r even.
GridPoint LatticePoint(int j, int r) { return {4 + 8 * j, 8 + kSpacing * r}; }
constexpr int kLatticeJ = 12, kLatticeRows = 6;

struct Step {
  int dj, dr;
};

// Along the row in reading order, or down and a half step that way: never against the reading.
std::vector<Step> NaturalSteps(Language language) {
  const int way = language == Language::Persian ? -1 : 1;
  return {{2 * way, 0}, {way, 1}};
}

}  // namespace

DonutLayout RegularLayout(const std::string& shape, Language language) {
  auto found = Shapes().find(shape);
  if (found == Shapes().end()) throw std::invalid_argument("no donut shape " + shape);
  DonutLayout layout{shape, {}, {}};
  for (const Stroke& stroke : found->second) {
    std::vector<int> path;
    for (int i = 0; i < kWordLength; ++i) {
      const int column = stroke.column + (stroke.down ? 0 : i), row = stroke.row + (stroke.down ? i : 0);
      const int x = language == Language::Persian ? kLatticeColumns - 1 - column : column;
      path.push_back(PointIndex(layout, {x * kSpacing, row * kSpacing}));
    }
    layout.paths.push_back(std::move(path));
  }
  CentreOnGrid(layout);
  return layout;
}

std::optional<DonutLayout> IrregularLayout(int words, Language language, Random& random) {
  const auto steps = NaturalSteps(language);
  auto inside = [](int j, int r) { return j >= 0 && j < kLatticeJ && r >= 0 && r < kLatticeRows; };
  for (int attempt = 0; attempt < 200; ++attempt) {
    std::map<std::pair<int, int>, int> taken;  // lattice point -> paths through it
    std::vector<std::vector<std::pair<int, int>>> paths;
    bool diagonal = false;
    for (int tries = 0; static_cast<int>(paths.size()) < words && tries < 60; ++tries) {
      const int w = static_cast<int>(paths.size());
      // Cross an earlier word at one of its letters, or start somewhere free.
      std::pair<int, int> anchor;
      int anchorIndex = 0;
      if (w > 0 && random.Chance(80)) {
        const auto& other = paths[random.Below(static_cast<int>(paths.size()))];
        anchor = other[random.Below(kWordLength)];
        anchorIndex = random.Below(kWordLength);
        if (taken[anchor] > 1) continue;
      } else {
        anchor = {random.Below(kLatticeJ), random.Below(kLatticeRows)};
        if ((anchor.first + anchor.second) % 2 != 0 || taken.contains(anchor)) continue;
      }
      std::vector<std::pair<int, int>> path(kWordLength);
      path[anchorIndex] = anchor;
      bool fits = true;
      for (int i = anchorIndex - 1; i >= 0 && fits; --i) {
        const Step s = steps[random.Below(static_cast<int>(steps.size()))];
        path[i] = {path[i + 1].first - s.dj, path[i + 1].second - s.dr};
      }
      for (int i = anchorIndex + 1; i < kWordLength && fits; ++i) {
        const Step s = steps[random.Below(static_cast<int>(steps.size()))];
        path[i] = {path[i - 1].first + s.dj, path[i - 1].second + s.dr};
      }
      for (int i = 0; i < kWordLength && fits; ++i) {
        fits = inside(path[i].first, path[i].second) && (i == anchorIndex || !taken.contains(path[i]));
        for (int k = 0; k < i && fits; ++k) fits = path[k] != path[i];
      }
      if (!fits) continue;
      for (int i = 1; i < kWordLength; ++i) diagonal = diagonal || path[i].second != path[i - 1].second;
      for (const auto& p : path) ++taken[p];
      paths.push_back(std::move(path));
    }
    if (static_cast<int>(paths.size()) != words || !diagonal) continue;
    DonutLayout layout{"irregular", {}, {}};
    for (const auto& path : paths) {
      std::vector<int> indexes;
      for (const auto& [j, r] : path) indexes.push_back(PointIndex(layout, LatticePoint(j, r)));
      layout.paths.push_back(std::move(indexes));
    }
    CentreOnGrid(layout);
    return layout;
  }
  return std::nullopt;
}

void CentreOnGrid(DonutLayout& layout) {
  int left = kGrid, right = 0, top = kGrid, bottom = 0;
  for (const auto& p : layout.points)
    left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  // The grid's middle is between cells 47 and 48 (the board puts cell x at column x + 1).
  const int dx = 47 - (left + right) / 2, dy = 47 - (top + bottom) / 2;
  for (auto& p : layout.points) p.x += dx, p.y += dy;
}

int DonutCell(const GridPoint& point) { return point.y * kGrid + point.x; }

}  // namespace content
