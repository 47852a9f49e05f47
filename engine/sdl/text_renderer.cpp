/*
 * Draws a label by choosing a raster scale from its transform, laying its words out in label units
 * and drawing each from a cached texture. Measuring a word already renders its texture, and
 * drawing looks up the same key, so the width laid out is the width drawn. The raster scale only
 * decides texture sharpness; every pixel measure is converted back to label units before layout.
 */
#include "engine/sdl/text_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Colour is no part of the cache key: words are rendered white and the colour is handed to
// DrawQuad, so one texture serves labels of different colours.
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Window pixels per label unit, rounded up to a quarter octave.
float RasterScale(const Affine& toWindow) {
  // The root of the area scale ignores rotation and mirroring. A scale of 1.1 has a log2 of about
  // 0.14, which rounds up to 0.25 and gives about 1.19.
  const float scale = std::sqrt(std::abs(toWindow.a * toWindow.d - toWindow.b * toWindow.c));
  // A flattened transform has no logarithm to take; Draw takes 0 as nothing to draw.
  if (scale <= 0) return 0;
  return std::exp2(std::ceil(std::log2(scale) * 4) / 4);
}

}  // namespace

TextRenderer::Word& TextRenderer::WordTexture(const std::string& face, int pixelSize,
                                                    const std::string& text) {
  return words_.Get({face, pixelSize, text}, [&] {
    TTF_Font* font = face.empty() ? fonts_.Emoji() : &fonts_.Face(face, pixelSize);
    Word word;
    SurfacePtr surface(font ? TTF_RenderUTF8_Blended(font, text.c_str(), kWhite) : nullptr);
    if (!surface) return word;
    word.sprite = SpriteFromSurface(renderer_, *surface);
    word.width = static_cast<float>(surface->w);
    word.height = static_cast<float>(surface->h);
    return word;
  });
}

void TextRenderer::Draw(const std::vector<TextRun>& runs, const LabelStyle& style, const Affine& toWindow) {
  const float rasterScale = RasterScale(toWindow);
  if (rasterScale == 0 || runs.empty()) return;
  const auto pixelSize = [&](float fontSize) {
    // At a raster scale of 1.19 a font size of 40 gives 48 pixels. Past the limit of 512 the label
    // keeps its size, since unitsPerPixel divides by the clamped value, and the texture is
    // stretched.
    return std::clamp(static_cast<int>(std::lround(fontSize * rasterScale)), 1, 512);
  };
  TTF_Font* emoji = fonts_.Emoji();
  const float emojiStrike = static_cast<float>(fonts_.EmojiPixelSize());

  // Glyph coverage is a property of the face, the same at every size.
  TTF_Font& probe = fonts_.Face(style.face, pixelSize(runs.front().fontSize));
  // Control characters count as covered, so they never move a word to the emoji font.
  const auto faceHas = [&](char32_t p) { return p < 0x20 || TTF_GlyphIsProvided32(&probe, p) != 0; };
  const auto emojiHas = [&](char32_t p) { return emoji && TTF_GlyphIsProvided32(emoji, p) != 0; };
  const std::vector<LayoutToken> tokens = Tokenize(runs, faceHas, emojiHas);

  // Sizes in label units: a face texture at pixelSize p covers p / fontSize pixels per unit; an
  // emoji is one font size (em) tall at the emoji font's strike.
  const auto unitsPerPixel = [&](const LayoutToken& t) {
    return t.emoji ? t.fontSize / emojiStrike : t.fontSize / static_cast<float>(pixelSize(t.fontSize));
  };
  const auto wordOf = [&](const LayoutToken& t) -> Word& {
    return t.emoji ? WordTexture("", 0, t.text) : WordTexture(style.face, pixelSize(t.fontSize), t.text);
  };
  const auto measure = [&](const LayoutToken& t) {
    // Line height comes from the text face for every token, so an emoji does not change the row
    // distance and a break has a height too.
    TTF_Font& face = fonts_.Face(style.face, pixelSize(t.fontSize));
    const float faceScale = t.fontSize / static_cast<float>(pixelSize(t.fontSize));
    TokenMetrics metrics{0, static_cast<float>(TTF_FontAscent(&face)) * faceScale,
                         static_cast<float>(TTF_FontLineSkip(&face)) * faceScale};
    if (t.kind == LayoutToken::Kind::Space) {
      int width = 0, height = 0;
      TTF_SizeUTF8(&face, t.text.c_str(), &width, &height);
      metrics.width = static_cast<float>(width) * faceScale;
    } else if (t.kind == LayoutToken::Kind::Word) {
      metrics.width = wordOf(t).width * unitsPerPixel(t);
      // The emoji font is not null here, as emojiHas finds nothing without it and no token is then
      // marked emoji.
      if (t.emoji) metrics.ascent = static_cast<float>(TTF_FontAscent(emoji)) * unitsPerPixel(t);
    }
    return metrics;
  };

  const Color emojiColor{1, 1, 1, style.color.a};
  for (const PlacedToken& placed : LayOut(tokens, measure, style.box)) {
    const LayoutToken& token = tokens[placed.token];
    Word& word = wordOf(token);
    if (!word.sprite.texture()) continue;
    const float scale = unitsPerPixel(token);
    const float height = word.height * scale;
    // Layout gives the top edge with y down, the quad wants the bottom edge with y up: a top of
    // -20 and a height of 30 give -10.
    const Rect local{placed.x, -placed.y - height, word.width * scale, height};  // y up
    DrawQuad(renderer_, &word.sprite, toWindow, local, Rect{0, 0, 1, 1},
             token.emoji ? emojiColor : style.color);
  }
}

}  // namespace engine::sdl
