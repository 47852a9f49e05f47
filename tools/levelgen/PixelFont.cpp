/*
 * Draws text by looking up each character's bitmap and painting its set bits as squares, leaving
 * the other pixels as they were. Every character takes a cell of the same width, so TextWidth can
 * measure a label without drawing it.
 */
#include "tools/levelgen/PixelFont.h"

namespace content {

namespace {

// Five rows of three bits each, the high bit on the left.
struct Glyph {
  char c;
  uint8_t rows[kGlyphHeight];
};

// Lookup is case-sensitive, and J, Q, X, Z and lower-case letters have no entry, so they come out
// as boxes.
constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}}, {'4', {5, 5, 7, 1, 1}},
    {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}},
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {7, 4, 4, 4, 7}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}},
    {'F', {7, 4, 6, 4, 4}}, {'G', {7, 4, 5, 5, 7}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'K', {5, 5, 6, 5, 5}},
    {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {7, 5, 5, 5, 7}}, {'P', {7, 5, 7, 4, 4}},
    {'R', {6, 5, 6, 5, 5}}, {'S', {7, 4, 7, 1, 7}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 5, 7, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'-', {0, 0, 7, 0, 0}}, {' ', {0, 0, 0, 0, 0}}, {'%', {5, 1, 2, 4, 5}},
};

const Glyph* Find(char c) {
  for (const Glyph& glyph : kGlyphs)
    if (glyph.c == c) return &glyph;
  return nullptr;
}

}  // namespace

// The width includes the blank column after the last character: "AB" at scale 2 gives 2 * (3 + 1)
// * 2 = 16. Bytes are counted, so a multi-byte character takes several cells.
int TextWidth(std::string_view text, int scale) { return static_cast<int>(text.size()) * (kGlyphWidth + 1) * scale; }

int DrawText(Image& image, int x, int y, std::string_view text, uint32_t colour, int scale) {
  static constexpr Glyph kMissing{'?', {7, 7, 7, 7, 7}};
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph* found = Find(text[i]);
    const Glyph& glyph = found ? *found : kMissing;
    const int left = x + static_cast<int>(i) * (kGlyphWidth + 1) * scale;
    // 4 >> column tests the bits 4, 2, 1 from left to right: a row of 6 paints columns 0 and 1 and
    // skips column 2.
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int column = 0; column < kGlyphWidth; ++column)
        if (glyph.rows[row] & (4 >> column))
          for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) image.Set(left + column * scale + dx, y + row * scale + dy, colour);
  }
  return TextWidth(text, scale);
}

}  // namespace content
