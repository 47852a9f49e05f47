// Cutting a line into runs that one font draws: the text face, or the emoji font for what the
// face lacks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

struct FontRun {
  std::u32string text;
  bool emoji = false;
  friend bool operator==(const FontRun&, const FontRun&) = default;
};

// A point goes to the emoji font when the face lacks it and the emoji font has it. Joiners,
// variation selectors, skin tones, keycaps and tags stay with the run before them, so that a
// composed emoji reaches the emoji font whole.
std::vector<FontRun> SplitFontRuns(std::u32string_view line, const std::function<bool(char32_t)>& faceHas,
                                   const std::function<bool(char32_t)>& emojiHas);

}  // namespace engine::sdl
