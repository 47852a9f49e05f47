#include "engine/text/persian.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// One line: shaping (joining and lam-alef ligatures) and reordering on a right-to-left base.
std::u32string ShapeAndReorder(std::u32string_view line) {
  if (line.empty()) return {};
  const std::vector<FriBidiChar> logical(line.begin(), line.end());
  std::vector<FriBidiChar> visual(logical.size());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(),
                      nullptr, nullptr, nullptr) == 0) {
    return std::u32string(line);  // only on allocation failure; raw text beats none
  }
  // A lam-alef ligature takes the place of the lam and leaves a filler where the alef was.
  std::erase(visual, FriBidiChar{FRIBIDI_CHAR_FILL});
  return std::u32string(visual.begin(), visual.end());
}

// The extended (Persian) digits: Persian fonts draw U+0660..U+0669 in their Arabic forms.
void ToPersianDigits(std::u32string& points) {
  for (char32_t& point : points) {
    if (point >= U'0' && point <= U'9') point = U'\u06F0' + (point - U'0');
  }
}

}  // namespace

std::string PersianDisplay(std::string_view text) {
  const std::u32string points = DecodeUtf8(text);
  const std::u32string_view all(points);
  std::u32string result;
  result.reserve(points.size());
  size_t start = 0;
  while (true) {
    const size_t end = all.find(U'\n', start);
    std::u32string line = ShapeAndReorder(all.substr(start, end - start));
    ToPersianDigits(line);
    result += line;
    if (end == std::u32string_view::npos) break;
    result += U'\n';
    start = end + 1;
  }
  return EncodeUtf8(result);
}

}  // namespace engine
