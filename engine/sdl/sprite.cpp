/*
 * Turns decoded surfaces into textures and keeps two caches beside each: up to three scaled
 * copies, and the pixels of one turned picture. Both are made by pointing the renderer at a
 * temporary target, drawing the texture there and putting the earlier target back, whether or not
 * the drawing worked. The texture is left unblended and untinted afterwards, and a fresh turn also
 * leaves the draw colour at zero, so a caller sets its own before drawing. A turned picture is
 * built from the sprite's texture or from one of its scaled copies, so dropping a copy also clears
 * the turn state.
 */
#include "engine/sdl/sprite.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Needs a 32-bit ARGB surface, since the rows are read as Uint32. Rows are copied one by one
// because pitch counts bytes and may exceed four times the width. A failed lock gives empty
// Pixels, which the rest of the code reads as having none.
Pixels PixelsOf(SDL_Surface& argb) {
  Pixels pixels{{argb.w, argb.h}, std::vector<Uint32>(static_cast<size_t>(argb.w) * static_cast<size_t>(argb.h))};
  if (SDL_LockSurface(&argb) != 0) return {};
  for (int y = 0; y < argb.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
    std::copy(row, row + argb.w, pixels.argb.begin() + static_cast<std::ptrdiff_t>(y) * argb.w);
  }
  SDL_UnlockSurface(&argb);
  return pixels;
}

// Alpha is the top byte: 0xFF102030 shifted right by 24 leaves 0xFF. An empty list also passes, so
// the caller checks for that first.
bool AllOpaque(const Pixels& pixels) {
  return std::all_of(pixels.argb.begin(), pixels.argb.end(), [](Uint32 pixel) { return pixel >> 24 == 0xFF; });
}

}  // namespace

Sprite::Sprite(TexturePtr texture, bool opaque, Pixels pixels)
    : texture_(std::move(texture)), opaque_(opaque), pixels_(std::move(pixels)) {
  // Without a texture the size stays 0 by 0.
  if (texture_) SDL_QueryTexture(texture_.get(), nullptr, nullptr, &size_.x, &size_.y);
}

// The pixel pointer leads into copies_, so it holds only until the next ScaledCopy reorders or
// replaces the entries.
Sprite::Scaled Sprite::ViewOf(const Copy& copy) {
  return {copy.texture.get(), copy.pixels.argb.empty() ? nullptr : &copy.pixels};
}

Sprite::Scaled Sprite::ScaledCopy(SDL_Renderer& renderer, const SDL_Rect& source, SDL_Point size) {
  const auto found = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& copy) {
    return Same(copy.source, source) && copy.size.x == size.x && copy.size.y == size.y;
  });
  if (found != copies_.end()) {
    // Keeps the list ordered by last use: A, B, C with C found becomes C, A, B, so the back is the
    // one to drop.
    std::rotate(copies_.begin(), found, found + 1);
    return ViewOf(copies_.front());
  }
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  // The copy takes the texture's own format, so a copy of an opaque sprite has no alpha to blend
  // either; ARGB8888 stands if the query fails.
  SDL_QueryTexture(texture_.get(), &format, nullptr, nullptr, nullptr);
  Copy copy{source, size, TexturePtr(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y)),
            {}};
  if (!copy.texture) return {};
  // Resampled as SDL would when drawing: the texture's own pixels, untinted, replacing the
  // target's; the target's clip comes back with it.
  SDL_Texture* const target = SDL_GetRenderTarget(&renderer);
  SDL_SetRenderTarget(&renderer, copy.texture.get());
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture_.get(), 255, 255, 255);
  SDL_SetTextureAlphaMod(texture_.get(), 255);
  bool made = SDL_RenderCopy(&renderer, texture_.get(), &source, nullptr) == 0;
  // Read back while the copy is still the render target, because SDL_RenderReadPixels reads
  // whatever target is current.
  if (made && !pixels_.argb.empty()) {
    copy.pixels = {size, std::vector<Uint32>(static_cast<size_t>(size.x) * static_cast<size_t>(size.y))};
    made = SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, copy.pixels.argb.data(),
                                size.x * 4) == 0;
  }
  SDL_SetRenderTarget(&renderer, target);
  if (!made) return {};
  // Dropped only after the new copy has succeeded, so a failure leaves the kept ones alone.
  if (copies_.size() == kKeptCopies) {
    copies_.pop_back();
    // A turn of the dropped copy must not be taken for one of a copy made in its place.
    lastTurn_ = madeTurn_ = Turn{};
    turned_ = {};
  }
  copies_.insert(copies_.begin(), std::move(copy));
  return ViewOf(copies_.front());
}

// The texture is compared by address, and size and angle exactly, so the slightest change of angle
// counts as another turn.
bool Sprite::Turn::operator==(const Turn& other) const {
  return texture == other.texture && Same(source, other.source) && size.x == other.size.x &&
         size.y == other.size.y && angle == other.angle && flip == other.flip;
}

// The first request for a turn only records it, the second renders it, and later ones get the
// stored pixels. An empty result tells the caller to let SDL do the turning.
Sprite::Turned Sprite::TurnedCopy(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Rect& source,
                                  SDL_FPoint size, double angle, SDL_RendererFlip flip) {
  if (pixels_.argb.empty()) return {};
  const Turn turn{&texture, source, size, angle, flip};
  if (turn == madeTurn_ && !turned_.argb.empty()) return {&turned_, turnedCorner_};
  const bool again = turn == lastTurn_;
  lastTurn_ = turn;
  if (!again) return {};
  // Room for the turned rectangle, with a margin for SDL's rounding of its bounds.
  const double radians = angle * M_PI / 180;
  const double cosine = std::abs(std::cos(radians)), sine = std::abs(std::sin(radians));
  const SDL_Point drawn{static_cast<int>(size.x), static_cast<int>(size.y)};
  // Half of what the turned bounds gain on each axis, plus 2. A 100 by 100 picture at 45 degrees
  // spans 141.4, so the margin is 21 + 2 = 23 and the room 146. It can be negative: 100 by 40
  // turned a quarter needs less width than it had.
  const SDL_Point margin{
      static_cast<int>(std::ceil((drawn.x * cosine + drawn.y * sine - drawn.x) / 2)) + 2,
      static_cast<int>(std::ceil((drawn.x * sine + drawn.y * cosine - drawn.y) / 2)) + 2};
  const SDL_Point room{drawn.x + 2 * margin.x, drawn.y + 2 * margin.y};
  const TexturePtr target(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, room.x, room.y));
  if (!target) return {};
  // Turned by SDL as it would turn it onto the window (it cuts the corner to whole pixels and
  // turns about the exact centre), replacing the cleared target's pixels.
  SDL_Texture* const previous = SDL_GetRenderTarget(&renderer);
  SDL_SetRenderTarget(&renderer, target.get());
  // Alpha 0 keeps the room outside the turned rectangle see-through in the pixels read back.
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 0);
  SDL_RenderClear(&renderer);
  SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(&texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(&texture, 255);
  const SDL_FRect placed{static_cast<float>(margin.x), static_cast<float>(margin.y), size.x, size.y};
  Pixels turned{room, std::vector<Uint32>(static_cast<size_t>(room.x) * static_cast<size_t>(room.y))};
  const bool made = SDL_RenderCopyExF(&renderer, &texture, &source, &placed, angle, nullptr, flip) == 0 &&
                    SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, turned.argb.data(),
                                         room.x * 4) == 0;
  SDL_SetRenderTarget(&renderer, previous);
  if (!made) return {};
  // Stored only on success, so a failed attempt leaves the previous turn usable.
  turned_ = std::move(turned);
  madeTurn_ = turn;
  // Undoes the margin the picture was placed at: with a margin of 23, a rectangle at x 200 has its
  // turned pixels laid from 177.
  turnedCorner_ = {-margin.x, -margin.y};
  return {&turned_, turnedCorner_};
}

Sprite SpriteFromSurface(SDL_Renderer& renderer, SDL_Surface& surface) {
  // In the window's own layout (alpha first, then red, green, blue) SDL's software copies and
  // blends take their quick paths; a picture read in another byte order is converted once.
  const SurfacePtr argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  // With no pixels to test, the picture counts as see-through, which costs blending but draws
  // opaque pixels the same.
  if (!argb) return Sprite(TexturePtr(SDL_CreateTextureFromSurface(&renderer, &surface)), false);
  Pixels pixels = PixelsOf(*argb);
  const bool opaque = !pixels.argb.empty() && AllOpaque(pixels);
  if (opaque) {
    // A format without alpha lets SDL copy instead of blend. If this conversion fails the ARGB
    // surface serves, still marked opaque.
    const SurfacePtr rgb(SDL_ConvertSurfaceFormat(argb.get(), SDL_PIXELFORMAT_RGB888, 0));
    return Sprite(TexturePtr(SDL_CreateTextureFromSurface(&renderer, rgb ? rgb.get() : argb.get())), true);
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(&renderer, argb.get()));
  return Sprite(std::move(texture), false, IsSoftware(renderer) ? std::move(pixels) : Pixels{});
}

}  // namespace engine::sdl
