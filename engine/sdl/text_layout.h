// Laying out a label: its sized runs cut into words, spaces and line breaks (each word part drawn
// by one font), then placed in rows that wrap at the label's width and align in its box.
// Right-to-left labels arrive in visual order, so their rows fill from the right end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace engine::sdl {

struct LayoutToken {
  enum class Kind { Word, Space, Break };
  Kind kind = Kind::Word;
  std::string text;  // UTF-8; empty for a break
  float fontSize = 0;
  bool emoji = false;  // drawn by the emoji font
  bool glued = false;  // continues the word before it: no line break in between
  friend bool operator==(const LayoutToken&, const LayoutToken&) = default;
};

std::vector<LayoutToken> Tokenize(const std::vector<TextRun>& runs,
                                  const std::function<bool(char32_t)>& faceHas,
                                  const std::function<bool(char32_t)>& emojiHas);

struct TokenMetrics {
  float width = 0;       // in the label's units
  float ascent = 0;      // top of the token to its baseline
  float lineHeight = 0;  // the font's line distance at the token's size
};

struct LayoutBox {
  float width = 0;  // 0: no wrapping, aligned about the centre
  float height = 0;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool rightToLeft = false;
  bool wrap = true;
  float lineSpacing = 1;
};

struct PlacedToken {
  size_t token;  // index into the tokens
  float x, y;    // the token's top-left corner from the box centre, y down
};

std::vector<PlacedToken> LayOut(const std::vector<LayoutToken>& tokens,
                                const std::function<TokenMetrics(const LayoutToken&)>& measure,
                                const LayoutBox& box);

}  // namespace engine::sdl
