#include "engine/sdl/quad.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

SDL_Color ToSdlColor(Color color) {
  const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawQuad(SDL_Renderer& renderer, SDL_Texture* texture, const Affine& toWindow, Rect local,
              Rect uv, Color color) {
  const SDL_Color tint = ToSdlColor(color);
  if (tint.a == 0) return;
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
