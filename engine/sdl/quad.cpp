#include "engine/sdl/quad.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/window_blend.h"

namespace engine::sdl {

SDL_Color ToSdlColor(Color color) {
  const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

namespace {

// Where SDL_RenderCopyExF puts a quad: the rectangle before turning, the clockwise turn about
// its centre in window degrees, and the mirror.
struct Placement {
  SDL_FRect target{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// The texture's down axis fixes the turn; its right axis then either agrees (plain) or points
// the other way (mirrored, as the card flip's back). A shear, which only a turned child of a
// node stretched unevenly would have, is dropped. Unturned quads keep angle 0 and mirror by
// flags, which SDL draws without its rotation pass.
Placement Place(const Affine& toWindow, Rect local) {
  const Vec2 centre = toWindow.Apply({local.x + local.width / 2, local.y + local.height / 2});
  const Vec2 right = toWindow.ApplyVector({local.width, 0});
  const Vec2 down = toWindow.ApplyVector({0, -local.height});
  Placement placement;
  float width = 0, height = 0;
  if (toWindow.b == 0 && toWindow.c == 0) {
    width = std::abs(right.x);
    height = std::abs(down.y);
    placement.flip = static_cast<SDL_RendererFlip>((right.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                   (down.y < 0 ? SDL_FLIP_VERTICAL : 0));
  } else {
    height = Length(down);
    const float radians = std::atan2(-down.x, down.y);
    const float along = right.x * std::cos(radians) + right.y * std::sin(radians);
    width = std::abs(along);
    placement.angle = radians * 180 / kPi;
    placement.flip = along < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  }
  placement.target = {centre.x - width / 2, centre.y - height / 2, width, height};
  return placement;
}

// A scaled copy on a software renderer resamples the picture on every frame: drawn from a copy
// made at its size once, it is a plain copy. Sizes far beyond the window are left to SDL rather
// than kept.
bool PrescaleFor(SDL_Renderer& renderer, SDL_Point drawn) {
  if (!IsSoftware(renderer)) return false;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  return drawn.x > 0 && drawn.y > 0 && drawn.x <= 2 * width && drawn.y <= 2 * height;
}

// SDL's software triangles overflow on large textures drawn large (texel times triangle area
// passes 32 bits: streaks, or a crash), so every textured quad goes through the copy paths.
void DrawTexture(SDL_Renderer& renderer, Sprite& sprite, const Affine& toWindow, Rect local, Rect uv,
                 SDL_Color tint) {
  const auto texels = [](float share, int size) {
    return static_cast<int>(std::lround(share * static_cast<float>(size)));
  };
  const SDL_Point size = sprite.size();
  SDL_Rect source{texels(uv.x, size.x), texels(uv.y, size.y), texels(uv.width, size.x),
                  texels(uv.height, size.y)};
  if (source.w <= 0 || source.h <= 0) return;
  const Placement placement = Place(toWindow, local);
  if (placement.target.w <= 0 || placement.target.h <= 0) return;
  SDL_Texture* texture = sprite.texture();
  const Pixels* pixels = sprite.pixels();
  // SDL's software copies cut the target rectangle to whole pixels the same way.
  const SDL_Point drawn{static_cast<int>(placement.target.w), static_cast<int>(placement.target.h)};
  if ((drawn.x != source.w || drawn.y != source.h) && PrescaleFor(renderer, drawn)) {
    const Sprite::Scaled scaled = sprite.ScaledCopy(renderer, source, drawn);
    if (scaled.texture) {
      texture = scaled.texture;
      pixels = scaled.pixels;
      source = {0, 0, drawn.x, drawn.y};
    }
  }
  // An opaque picture laid down whole needs no blending; a turned one has see-through corners.
  const bool cover = sprite.opaque() && tint.a == 255 && placement.angle == 0;
  const bool oneToOne = drawn.x == source.w && drawn.y == source.h;
  const SDL_Point corner{static_cast<int>(placement.target.x), static_cast<int>(placement.target.y)};
  if (!cover && pixels && oneToOne) {
    if (placement.angle == 0 && placement.flip == SDL_FLIP_NONE) {
      if (BlendOntoWindow(renderer, *pixels, source, corner, tint)) return;
    } else if (const Sprite::Turned turned =
                   sprite.TurnedCopy(renderer, *texture, source, {placement.target.w, placement.target.h},
                                     placement.angle, placement.flip);
               turned.pixels) {
      const SDL_Rect whole{0, 0, turned.pixels->size.x, turned.pixels->size.y};
      if (BlendOntoWindow(renderer, *turned.pixels, whole, {corner.x + turned.corner.x, corner.y + turned.corner.y},
                          tint)) {
        return;
      }
    }
  }
  SDL_SetTextureBlendMode(texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopyExF(&renderer, texture, &source, &placement.target, placement.angle, nullptr, placement.flip);
}

void Fill(SDL_Renderer& renderer, const Affine& toWindow, Rect local, SDL_Color tint) {
  if (toWindow.b == 0 && toWindow.c == 0) {  // SDL's rectangle fill is far quicker than triangles
    const SDL_FRect target = Place(toWindow, local).target;
    const SDL_Rect pixels{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                          static_cast<int>(target.h)};
    if (tint.a < 255 && pixels.w > 0 && pixels.h > 0 && FillOntoWindow(renderer, pixels, tint)) return;
    SDL_SetRenderDrawColor(&renderer, tint.r, tint.g, tint.b, tint.a);
    // Blending an opaque colour gives the colour, only far slower on a software renderer.
    if (tint.a == 255) SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(&renderer, &target);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    return;
  }
  const auto vertex = [&](float x, float y) {
    const Vec2 p = toWindow.Apply({x, y});
    return SDL_Vertex{{p.x, p.y}, tint, {0, 0}};
  };
  const float left = local.x, right = local.x + local.width;
  const float bottom = local.y, top = local.y + local.height;
  const SDL_Vertex vertices[4] = {vertex(left, top), vertex(right, top), vertex(right, bottom),
                                  vertex(left, bottom)};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&renderer, nullptr, vertices, 4, kIndices, 6);
}

}  // namespace

SDL_FRect UnturnedTarget(const Affine& toWindow, Rect local) { return Place(toWindow, local).target; }

void DrawQuad(SDL_Renderer& renderer, Sprite* sprite, const Affine& toWindow, Rect local, Rect uv, Color color) {
  const SDL_Color tint = ToSdlColor(color);
  if (tint.a == 0) return;
  if (sprite) {
    if (sprite->texture()) DrawTexture(renderer, *sprite, toWindow, local, uv, tint);
  } else {
    Fill(renderer, toWindow, local, tint);
  }
}

}  // namespace engine::sdl
