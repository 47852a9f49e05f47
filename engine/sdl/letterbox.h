// Where the 1080 x 1920 design canvas sits in a window: scaled uniformly to fit, centred, with
// bars on the sides that are left over.
#pragma once

#include "engine/core/math.h"

namespace engine::sdl {

inline constexpr Vec2 kDesignSize{1080, 1920};

struct Letterbox {
  float scale = 1;  // window pixels per design pixel
  Vec2 offset;      // window position of the design canvas's top-left corner

  Vec2 ToWindow(Vec2 design) const { return offset + design * scale; }
  Vec2 ToDesign(Vec2 window) const { return (window - offset) * (1 / scale); }
};

// For a window of the given size in pixels; a degenerate (minimised) window gives scale 1.
Letterbox FitDesign(int windowWidth, int windowHeight, Vec2 design = kDesignSize);

}  // namespace engine::sdl
