// Triangles of a thick polyline with round joints and caps (the trace over the letter wheel).
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

struct PolylineShape {
  float width = 1;
  bool roundJoints = true;
  bool roundCaps = true;
};

// Appends to vertices (three per triangle) the polyline through points, in the points' units.
void AppendPolyline(std::vector<SDL_Vertex>& vertices, const std::vector<Vec2>& points,
                    const PolylineShape& shape, SDL_Color color);

}  // namespace engine::sdl
