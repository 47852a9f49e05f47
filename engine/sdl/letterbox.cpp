/*
 * Computes the uniform scale and centring offset of the design canvas.
 */
#include "engine/sdl/letterbox.h"

#include <algorithm>

namespace engine::sdl {

Letterbox FitDesign(int windowWidth, int windowHeight, Vec2 design) {
  if (windowWidth <= 0 || windowHeight <= 0) return {};
  const float width = static_cast<float>(windowWidth);
  const float height = static_cast<float>(windowHeight);
  // The tighter side decides: 1080 x 2400 gives scale 1 and offset (0, 240).
  const float scale = std::min(width / design.x, height / design.y);
  return {scale, Vec2{(width - design.x * scale) / 2, (height - design.y * scale) / 2}};
}

}  // namespace engine::sdl
