#include "engine/sdl/quad.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

SDL_Color ToSdlColor(Color color) {
  const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

namespace {

// Axis-aligned quads (all of the UI but what turns) take SDL's rectangle paths, which are far
// quicker than triangles on the software renderer.
bool DrawAxisAligned(SDL_Renderer& renderer, SDL_Texture* texture, const Affine& toWindow, Rect local,
                     Rect uv, SDL_Color tint) {
  if (toWindow.b != 0 || toWindow.c != 0) return false;
  const Vec2 corner = toWindow.Apply({local.x, local.y + local.height});  // top-left in local terms
  const float width = toWindow.a * local.width, height = -toWindow.d * local.height;
  const SDL_FRect target{std::min(corner.x, corner.x + width), std::min(corner.y, corner.y + height),
                         std::abs(width), std::abs(height)};
  if (!texture) {
    SDL_SetRenderDrawColor(&renderer, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRectF(&renderer, &target);
    return true;
  }
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
  const SDL_Rect source{static_cast<int>(std::lround(uv.x * static_cast<float>(textureWidth))),
                        static_cast<int>(std::lround(uv.y * static_cast<float>(textureHeight))),
                        static_cast<int>(std::lround(uv.width * static_cast<float>(textureWidth))),
                        static_cast<int>(std::lround(uv.height * static_cast<float>(textureHeight)))};
  if (source.w <= 0 || source.h <= 0) return true;
  const int flip = (width < 0 ? SDL_FLIP_HORIZONTAL : 0) | (height < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopyExF(&renderer, texture, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  return true;
}

}  // namespace

void DrawQuad(SDL_Renderer& renderer, SDL_Texture* texture, const Affine& toWindow, Rect local, Rect uv,
              Color color) {
  const SDL_Color tint = ToSdlColor(color);
  if (tint.a == 0 || DrawAxisAligned(renderer, texture, toWindow, local, uv, tint)) return;
  const auto vertex = [&](float x, float y, float u, float v) {
    const Vec2 p = toWindow.Apply({x, y});
    return SDL_Vertex{{p.x, p.y}, tint, {u, v}};
  };
  const float left = local.x, right = local.x + local.width;
  const float bottom = local.y, top = local.y + local.height;
  const SDL_Vertex vertices[4] = {
      vertex(left, top, uv.x, uv.y),
      vertex(right, top, uv.x + uv.width, uv.y),
      vertex(right, bottom, uv.x + uv.width, uv.y + uv.height),
      vertex(left, bottom, uv.x, uv.y + uv.height),
  };
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&renderer, texture, vertices, 4, kIndices, 6);
}

}  // namespace engine::sdl
