// A window of a given shape for the life of the object (portrait again after it), and where a
// node's rectangle lands on the screen.
#pragma once

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/camera.h"
#include "engine/ui/screen.h"

namespace tarvix::testing {

class WindowShape {
 public:
  WindowShape(float width, float height) { engine::SetWindowShape({width, height}); }
  ~WindowShape() { engine::SetWindowShape({}); }
  WindowShape(const WindowShape&) = delete;
  WindowShape& operator=(const WindowShape&) = delete;
};

// The screen rectangle (design pixels) that a node's size covers, as drawn.
inline engine::Rect ScreenRect(const engine::Node& node) {
  const engine::Affine toScreen = engine::LocalToScreen(node);
  const engine::Vec2 half = node.size * 0.5f;
  const engine::Vec2 a = toScreen.Apply({-half.x, -half.y}), b = toScreen.Apply({half.x, half.y});
  const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x, b.x) - left, std::max(a.y, b.y) - top};
}

inline bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

inline engine::Vec2 Centre(const engine::Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

}  // namespace tarvix::testing
