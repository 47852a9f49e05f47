// Drawing labels: text laid out in the label's box, each word from a cached texture rendered at
// the pixel size it will be shown at (in quarter-octave steps, so that a scaling tween does not
// render every frame). Emoji come from the emoji font and keep their colours.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/frame_cache.h"
#include "engine/sdl/quad.h"
#include "engine/sdl/sprite.h"
#include "engine/sdl/text_layout.h"

namespace engine::sdl {

struct LabelStyle {
  std::string face = kDefaultFace;
  LayoutBox box;
  Color color = Color::White();
};

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer& renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

  // runs in the label's units, centred on its origin; toWindow maps those units (y up) to
  // window pixels.
  void Draw(const std::vector<TextRun>& runs, const LabelStyle& style, const Affine& toWindow);
  void EndFrame() { words_.EndFrame(); }

 private:
  struct Word {
    Sprite sprite;                // without a texture for what draws nothing
    float width = 0, height = 0;  // pixels of the texture
  };
  // face "" is the emoji font, at its one size
  Word& WordTexture(const std::string& face, int pixelSize, const std::string& text);

  SDL_Renderer& renderer_;
  Fonts& fonts_;
  FrameCache<std::tuple<std::string, int, std::string>, Word> words_{120};
};

}  // namespace engine::sdl
