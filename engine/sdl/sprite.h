// A texture to draw, with what makes SDL's software renderer quick on it: whether every pixel
// is opaque (copied without blending), copies of it already scaled to the pixel sizes it is
// drawn at (a scaling copy there resamples on every frame, a one-to-one copy does not), and on
// a software renderer the pixels of a see-through one, for BlendOntoWindow.
#pragma once

#include <vector>

#include "engine/sdl/handles.h"

namespace engine::sdl {

// Straight-alpha ARGB8888 pixels, row after row.
struct Pixels {
  SDL_Point size{0, 0};
  std::vector<Uint32> argb;
};

class Sprite {
 public:
  Sprite() = default;
  // texture may be null (draws nothing); pixels, when given, are the texture's own.
  Sprite(TexturePtr texture, bool opaque, Pixels pixels = {});

  SDL_Texture* texture() const { return texture_.get(); }
  SDL_Point size() const { return size_; }
  bool opaque() const { return opaque_; }
  const Pixels* pixels() const { return pixels_.argb.empty() ? nullptr : &pixels_; }

  struct Scaled {
    SDL_Texture* texture = nullptr;  // null when SDL could not make it
    const Pixels* pixels = nullptr;  // when the sprite keeps pixels
  };
  // The part source of the texture resampled (smoothly) to size, made on first use. The sizes
  // used last are kept, so a scaling tween keeps only a few.
  Scaled ScaledCopy(SDL_Renderer& renderer, const SDL_Rect& source, SDL_Point size);

  // What SDL's turning copy of texture (the sprite's own or a scaled copy, whose part source
  // is drawn to a rectangle of size) makes, as pixels to lay at corner plus the rectangle's
  // whole-pixel corner. Only for a sprite that keeps pixels, and only once the same turn is
  // asked for twice in a row: a picture that keeps turning is left to SDL, a still one is
  // turned once. Null when there is none.
  struct Turned {
    const Pixels* pixels = nullptr;
    SDL_Point corner{0, 0};
  };
  Turned TurnedCopy(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Rect& source, SDL_FPoint size,
                    double angle, SDL_RendererFlip flip);

 private:
  struct Copy {
    SDL_Rect source;
    SDL_Point size;
    TexturePtr texture;
    Pixels pixels;
  };
  struct Turn {
    SDL_Texture* texture = nullptr;  // the sprite's or one of its copies'
    SDL_Rect source{0, 0, 0, 0};
    SDL_FPoint size{0, 0};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool operator==(const Turn& other) const;
  };
  static constexpr size_t kKeptCopies = 3;
  static Scaled ViewOf(const Copy& copy);

  TexturePtr texture_;
  SDL_Point size_{0, 0};
  bool opaque_ = false;
  Pixels pixels_;
  std::vector<Copy> copies_;  // the latest used first
  Turn lastTurn_;               // the turn asked for last
  Turn madeTurn_;               // the turn in turned_
  Pixels turned_;
  SDL_Point turnedCorner_{0, 0};
};

// Pixels as SDL_image or SDL_ttf made them, made into a sprite that knows whether they are all
// opaque and, on a software renderer, keeps them when they are not.
Sprite SpriteFromSurface(SDL_Renderer& renderer, SDL_Surface& surface);

}  // namespace engine::sdl
