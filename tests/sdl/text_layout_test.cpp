/*
 * Checks how text is cut into tokens and how those are placed in a box, without loading a font.
 * Tokenize asks two simple predicates which font has a character; LayOut sizes the tokens through
 * Measure and returns positions that refer back to them by index. The box is centred on the origin
 * and y grows downwards.
 */
#include "engine/sdl/text_layout.h"

#include <gtest/gtest.h>

namespace {

using engine::HorizontalAlign;
using engine::TextRun;
using engine::VerticalAlign;
using engine::sdl::LayOut;
using engine::sdl::LayoutBox;
using engine::sdl::LayoutToken;
using engine::sdl::Tokenize;
using Kind = LayoutToken::Kind;

bool FaceHas(char32_t p) { return p < 0x1F000; }
bool EmojiHas(char32_t p) { return p >= 0x1F000; }

// Every byte is one unit wide at size 1; ascent 0.8 and line height 1.2 of the size.
engine::sdl::TokenMetrics Measure(const LayoutToken& token) {
  // UTF-8 bytes are counted, not characters: at size 10 "hi" is 20 wide and a four-byte emoji 40.
  return {static_cast<float>(token.text.size()) * token.fontSize, 0.8f * token.fontSize,
          1.2f * token.fontSize};
}

// "text@x,y" of each placed word, in row order.
std::string Placed(const std::string& text, const LayoutBox& box) {
  const auto tokens = Tokenize({TextRun{text, 10}}, FaceHas, EmojiHas);
  std::string out;
  for (const auto& p : LayOut(tokens, Measure, box)) {
    // The casts drop the fraction towards zero, so -27.5 is written as -27 and 2.5 as 2.
    out += tokens[p.token].text + "@" + std::to_string(static_cast<int>(p.x)) + "," +
           std::to_string(static_cast<int>(p.y)) + " ";
  }
  return out;
}

TEST(TextLayout, TokensSplitAtSpacesBreaksAndFonts) {
  const auto tokens = Tokenize({TextRun{"hi \U0001F600!\nyo", 10}, TextRun{"u", 20}}, FaceHas, EmojiHas);
  // The last two flags mark a token for the emoji font and a token glued to the one before it,
  // with no space between.
  const std::vector<LayoutToken> expected{
      {Kind::Word, "hi", 10, false, false},        {Kind::Space, " ", 10, false, false},
      {Kind::Word, "\U0001F600", 10, true, false}, {Kind::Word, "!", 10, false, true},
      {Kind::Break, "", 10, false, false},         {Kind::Word, "yo", 10, false, false},
      {Kind::Word, "u", 20, false, true},  // a size tag inside a word keeps it whole
  };
  EXPECT_EQ(tokens, expected);
}

TEST(TextLayout, RowsWrapAndAlign) {
  // In the first case aa, a space and bb take 50 of the 55 units and cc would make it 80, so cc
  // wraps; two rows of 12 centred on 0 start at -12 and 0.
  const struct {
    const char* name;
    const char* text;
    LayoutBox box;
    const char* placed;
  } cases[] = {
      {"left to right, wrapped at the width",
       "aa bb cc",
       {55, 0, HorizontalAlign::Left, VerticalAlign::Middle, false, true, 1},
       "aa@-27,-12 bb@2,-12 cc@-27,0 "},
      // Visual order: the reading start "aa" is at the right, so the first row keeps it.
      {"right to left, filled from the right",
       "cc bb aa",
       {55, 0, HorizontalAlign::Right, VerticalAlign::Middle, true, true, 1},
       "bb@-22,-12 aa@7,-12 cc@7,0 "},
      {"no wrapping: one centred row",
       "aa bb cc",
       {55, 0, HorizontalAlign::Center, VerticalAlign::Middle, false, false, 1},
       "aa@-40,-6 bb@-10,-6 cc@20,-6 "},
      {"glued parts stay together",
       "a\U0001F600 b",
       {30, 30, HorizontalAlign::Left, VerticalAlign::Top, false, true, 1},
       "a@-15,-15 \U0001F600@-5,-15 b@-15,-3 "},
      {"empty lines keep their height",
       "a\n\nb",
       {0, 0, HorizontalAlign::Center, VerticalAlign::Middle, false, true, 1},
       "a@-5,-18 b@-5,6 "},
      {"bottom alignment with line spacing",
       "a\nb",
       {0, 100, HorizontalAlign::Center, VerticalAlign::Bottom, false, true, 2},
       "a@-5,2 b@-5,26 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Placed(c.text, c.box), c.placed) << c.name;
  }
}

TEST(TextLayout, SmallerRunsShareTheBaseline) {
  const auto tokens = Tokenize({TextRun{"A ", 20}, TextRun{"b", 10}}, FaceHas, EmojiHas);
  const auto placed = LayOut(tokens, Measure, LayoutBox{});
  ASSERT_EQ(placed.size(), 2u);
  // Here y is a word's top; adding the ascents, 16 and 8, gives the shared baseline, so b starts 8
  // lower than A.
  EXPECT_FLOAT_EQ(placed[0].y + 0.8f * 20, placed[1].y + 0.8f * 10);
}

}  // namespace
