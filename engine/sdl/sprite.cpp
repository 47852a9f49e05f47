#include "engine/sdl/sprite.h"

#include <algorithm>

namespace engine::sdl {
namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool AllOpaque(SDL_Surface& surface) {
  if (surface.format->Amask == 0 && !SDL_HasColorKey(&surface)) return true;
  SurfacePtr pixels(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!pixels || SDL_LockSurface(pixels.get()) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < pixels->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
    opaque = std::all_of(row, row + pixels->w, [](Uint32 pixel) { return pixel >> 24 == 0xFF; });
  }
  SDL_UnlockSurface(pixels.get());
  return opaque;
}

}  // namespace

Sprite::Sprite(TexturePtr texture, bool opaque) : texture_(std::move(texture)), opaque_(opaque) {
  if (texture_) SDL_QueryTexture(texture_.get(), nullptr, nullptr, &size_.x, &size_.y);
}

SDL_Texture* Sprite::ScaledCopy(SDL_Renderer& renderer, const SDL_Rect& source, SDL_Point size) {
  const auto found = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& copy) {
    return Same(copy.source, source) && copy.size.x == size.x && copy.size.y == size.y;
  });
  if (found != copies_.end()) {
    std::rotate(copies_.begin(), found, found + 1);
    return copies_.front().texture.get();
  }
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  SDL_QueryTexture(texture_.get(), &format, nullptr, nullptr, nullptr);
  TexturePtr copy(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  if (!copy) return nullptr;
  // Resampled as SDL would when drawing: the texture's own pixels, untinted, replacing the
  // target's; the target's clip comes back with it.
  SDL_Texture* const target = SDL_GetRenderTarget(&renderer);
  SDL_SetRenderTarget(&renderer, copy.get());
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture_.get(), 255, 255, 255);
  SDL_SetTextureAlphaMod(texture_.get(), 255);
  const bool made = SDL_RenderCopy(&renderer, texture_.get(), &source, nullptr) == 0;
  SDL_SetRenderTarget(&renderer, target);
  if (!made) return nullptr;
  if (copies_.size() == kKeptCopies) copies_.pop_back();
  copies_.insert(copies_.begin(), Copy{source, size, std::move(copy)});
  return copies_.front().texture.get();
}

Sprite SpriteFromSurface(SDL_Renderer& renderer, SDL_Surface& surface) {
  // In the window's own layout (alpha first, then red, green, blue) SDL's software copies and
  // blends take their quick paths; a picture read in another byte order is converted once.
  const bool opaque = AllOpaque(surface);
  const SurfacePtr converted(
      SDL_ConvertSurfaceFormat(&surface, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 0));
  return Sprite(TexturePtr(SDL_CreateTextureFromSurface(&renderer, converted ? converted.get() : &surface)), opaque);
}

}  // namespace engine::sdl
