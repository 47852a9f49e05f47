// A tiny 3 x 5 pixel font (digits, the capitals the chart needs, space and '-'), so that the
// generator can label its chart without a font file.
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/levelgen/Png.h"

namespace content {

constexpr int kGlyphWidth = 3, kGlyphHeight = 5;

// Draws `text` with its top left at (x, y), each font pixel `scale` pixels square; a character
// the font lacks is drawn as a filled box, so that a missing glyph shows. Returns the width drawn.
int DrawText(Image& image, int x, int y, std::string_view text, uint32_t colour, int scale = 2);
int TextWidth(std::string_view text, int scale = 2);

}  // namespace content
