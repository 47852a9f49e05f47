// A text label. The string is drawn as given, left to right: Persian texts arrive already in
// display order (the game's display conversion). `<size=N>` ... `</size>` sets the font size of
// the enclosed part; other markup is shown as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextRun {
  std::string text;  // UTF-8, markup removed
  float fontSize = 0;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits rich text into runs; a malformed or unclosed tag is kept as plain text.
std::vector<TextRun> ParseSizeTags(std::string_view text, float baseSize);

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string value) : text(std::move(value)) {}

  std::string text;
  std::string font = "Vazirmatn-Regular";  // a file of content/fonts without ".ttf"
  float fontSize = 48;                     // design pixels
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool rightToLeft = false;                // a Persian line: lines align to the right edge first
  bool wrap = true;                        // break lines at the node's width
  float lineSpacing = 1;

  std::vector<TextRun> Runs() const { return ParseSizeTags(text, fontSize); }
};

}  // namespace engine
