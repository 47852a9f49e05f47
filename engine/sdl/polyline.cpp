/*
 * Builds a thick line out of loose triangles: two per segment, then fans of them around the joints
 * and ends. The pieces overlap one another, which goes unseen only while the colour is opaque.
 */
#include "engine/sdl/polyline.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

void Triangle(std::vector<SDL_Vertex>& out, Vec2 a, Vec2 b, Vec2 c, SDL_Color color) {
  for (const Vec2 p : {a, b, c}) out.push_back(SDL_Vertex{{p.x, p.y}, color, {0, 0}});
}

void Disc(std::vector<SDL_Vertex>& out, Vec2 centre, float radius, SDL_Color color) {
  // Enough segments that the edge stays smooth at the wheel's sizes.
  const int segments = std::clamp(static_cast<int>(radius), 8, 48);
  Vec2 previous = centre + Vec2{radius, 0};
  for (int i = 1; i <= segments; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const Vec2 next = centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
    Triangle(out, centre, previous, next, color);
    previous = next;
  }
}

}  // namespace

void AppendPolyline(std::vector<SDL_Vertex>& vertices, const std::vector<Vec2>& points,
                    const PolylineShape& shape, SDL_Color color) {
  const float half = shape.width / 2;
  if (points.empty() || half <= 0) return;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 a = points[i], b = points[i + 1];
    const float length = Length(b - a);
    // A repeated point has no direction and would divide by zero.
    if (length <= 0) continue;
    // The segment turned a quarter and scaled to half the width: from (0,0) to (10,0) at width 4
    // it is (0,10) * 2/10 = (0,2).
    const Vec2 normal = Vec2{a.y - b.y, b.x - a.x} * (half / length);
    Triangle(vertices, a + normal, b + normal, b - normal, color);
    Triangle(vertices, a + normal, b - normal, a - normal, color);
  }
  for (size_t i = 0; i < points.size(); ++i) {
    // A single point counts as an end, so it shows only with round caps.
    const bool end = i == 0 || i + 1 == points.size();
    if (end ? shape.roundCaps : shape.roundJoints) Disc(vertices, points[i], half, color);
  }
}

}  // namespace engine::sdl
