#include "engine/sdl/text_renderer.h"

#include <algorithm>

#include "engine/sdl/text_runs.h"
#include "engine/text/utf8.h"

namespace engine::sdl {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

struct Line {
  std::vector<TextPiece> pieces;
  float width = 0;
};

std::vector<std::u32string_view> SplitLines(std::u32string_view text) {
  std::vector<std::u32string_view> lines;
  size_t start = 0;
  for (size_t end; (end = text.find(U'\n', start)) != std::u32string_view::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

const TextBlock& TextRenderer::Get(const std::string& text, const TextStyle& style) {
  return cache_.Get({text, style}, [&] { return Make(text, style); });
}

TextBlock TextRenderer::Make(std::string_view text, const TextStyle& style) {
  TTF_Font& face = fonts_.Face(style.face, style.pixelSize);
  TTF_Font* emoji = fonts_.Emoji();
  const auto faceHas = [&](char32_t p) { return p < 0x20 || TTF_GlyphIsProvided32(&face, p) != 0; };
  const auto emojiHas = [&](char32_t p) { return emoji && TTF_GlyphIsProvided32(emoji, p) != 0; };
  const float emojiScale = static_cast<float>(style.pixelSize) / fonts_.EmojiPixelSize();
  const float lineSkip = static_cast<float>(TTF_FontLineSkip(&face));
  const float ascent = static_cast<float>(TTF_FontAscent(&face));

  TextBlock block;
  std::vector<Line> lines;
  const std::u32string points = DecodeUtf8(text);
  for (const std::u32string_view lineText : SplitLines(points)) {
    Line& line = lines.emplace_back();
    const float top = lineSkip * static_cast<float>(lines.size() - 1);
    for (const TextRun& run : SplitFontRuns(lineText, faceHas, emojiHas)) {
      TTF_Font& font = run.emoji ? *emoji : face;
      SurfacePtr surface(TTF_RenderUTF8_Blended(&font, EncodeUtf8(run.text).c_str(), kWhite));
      if (!surface) continue;  // nothing visible (an empty or blank run)
      const float scale = run.emoji ? emojiScale : 1.f;
      const float width = static_cast<float>(surface->w) * scale;
      const float height = static_cast<float>(surface->h) * scale;
      const float y = run.emoji ? top + ascent - static_cast<float>(TTF_FontAscent(emoji)) * scale : top;
      TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
      if (!texture) continue;
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
      line.pieces.push_back({std::move(texture), SDL_FRect{line.width, y, width, height}, !run.emoji});
      line.width += width;
    }
    block.width = std::max(block.width, line.width);
  }
  block.height = lineSkip * static_cast<float>(lines.size());

  for (Line& line : lines) {
    const float shift = style.align == TextAlign::Left    ? 0
                        : style.align == TextAlign::Right ? block.width - line.width
                                                          : (block.width - line.width) / 2;
    for (TextPiece& piece : line.pieces) {
      piece.rect.x += shift;
      block.pieces.push_back(std::move(piece));
    }
  }
  return block;
}

}  // namespace engine::sdl
