#include "engine/sdl/text_runs.h"

#include <gtest/gtest.h>

namespace {

using engine::sdl::FontRun;
using engine::sdl::SplitFontRuns;

// A face with Latin, Arabic and the joiner (as the Persian face has); emoji elsewhere.
bool FaceHas(char32_t p) { return p < 0x2000 || p == 0x200D || (p >= 0xFB50 && p <= 0xFEFC); }
bool EmojiHas(char32_t p) { return p >= 0x1F000; }

TEST(TextRuns, EmojiGoToTheEmojiFontWhole) {
  const struct {
    std::u32string line;
    std::vector<FontRun> runs;
  } cases[] = {
      {U"", {}},
      {U"ab \uFEFC", {{U"ab \uFEFC", false}}},
      {U"a\U0001F600b", {{U"a", false}, {U"\U0001F600", true}, {U"b", false}}},
      // Family: the joiners stay inside the emoji run although the face has them.
      {U"\U0001F468\u200D\U0001F469\u200D\U0001F467!",
       {{U"\U0001F468\u200D\U0001F469\u200D\U0001F467", true}, {U"!", false}}},
      {U"\U0001F44D\U0001F3FD", {{U"\U0001F44D\U0001F3FD", true}}},
      // A joiner between Persian letters is the face's.
      {U"\uFE91\u200D\uFE91", {{U"\uFE91\u200D\uFE91", false}}},
      // Lacking from both: left to the face, which draws its box.
      {U"\u4E00", {{U"\u4E00", false}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitFontRuns(c.line, FaceHas, EmojiHas), c.runs);
  }
}

}  // namespace
