// A texture to draw, with what makes SDL's software renderer quick on it: whether every pixel
// is opaque (copied without blending), and copies of it already scaled to the pixel sizes it is
// drawn at (a scaling copy there resamples on every frame, a one-to-one copy does not).
#pragma once

#include <vector>

#include "engine/sdl/handles.h"

namespace engine::sdl {

class Sprite {
 public:
  Sprite() = default;
  Sprite(TexturePtr texture, bool opaque);  // texture may be null: draws nothing

  SDL_Texture* texture() const { return texture_.get(); }
  SDL_Point size() const { return size_; }
  bool opaque() const { return opaque_; }

  // The part source of the texture resampled (smoothly) to size, made on first use; null when
  // SDL cannot make it. The sizes used last are kept, so a scaling tween keeps only a few.
  SDL_Texture* ScaledCopy(SDL_Renderer& renderer, const SDL_Rect& source, SDL_Point size);

 private:
  struct Copy {
    SDL_Rect source;
    SDL_Point size;
    TexturePtr texture;
  };
  static constexpr size_t kKeptCopies = 3;

  TexturePtr texture_;
  SDL_Point size_{0, 0};
  bool opaque_ = false;
  std::vector<Copy> copies_;  // the latest used first
};

// Pixels as SDL_image reads them, made into a sprite; it knows whether they are all opaque.
Sprite SpriteFromSurface(SDL_Renderer& renderer, SDL_Surface& surface);

}  // namespace engine::sdl
