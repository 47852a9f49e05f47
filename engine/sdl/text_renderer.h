// Text made into textures: already-converted UTF-8 (visual order for Persian), one line per
// "\n", each line aligned within the widest; emoji come from the emoji font.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/sdl/fonts.h"
#include "engine/sdl/frame_cache.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

enum class TextAlign { Left, Center, Right };

struct TextPiece {
  TexturePtr texture;
  SDL_FRect rect;  // in pixels from the block's top-left corner
  bool tinted;     // drawn in white, to be coloured by the text colour; emoji keep their own
};

struct TextBlock {
  std::vector<TextPiece> pieces;
  float width = 0, height = 0;
};

struct TextStyle {
  std::string face = "Vazirmatn-Regular";
  int pixelSize = 48;
  TextAlign align = TextAlign::Center;
  friend auto operator<=>(const TextStyle&, const TextStyle&) = default;
};

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer& renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

  // The block for text in style, made on first use; valid until the next EndFrame().
  const TextBlock& Get(const std::string& text, const TextStyle& style);
  void EndFrame() { cache_.EndFrame(); }

 private:
  TextBlock Make(std::string_view text, const TextStyle& style);

  SDL_Renderer& renderer_;
  Fonts& fonts_;
  FrameCache<std::tuple<std::string, TextStyle>, TextBlock> cache_{120};
};

}  // namespace engine::sdl
