// The player's move on the grid board: a tile dragged onto a neighbour swaps places with it.
// A drop nearer the tile's own home, too far from every tile, or onto a fixed tile sends the tile
// home instead. Only unfixed tiles can be dragged, and only one at a time.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/input/drag_handler.h"
#include "engine/scene/component.h"

namespace tarvix {

class Donut;

class DonutDrag : public engine::Component, public engine::IDragHandler {
 public:
  std::array<engine::Vec3, 2> scales{};  // at rest, and grown while held
  // How far above the finger a held tile floats, so the finger does not hide its letter.
  static constexpr float kLift = 70;

  void Awake() override;
  void OnDragStart(const engine::DragEvent& event) override;
  void OnDrag(const engine::DragEvent& event) override;
  void OnDragEnd(const engine::DragEvent& event) override;

 private:
  bool held_ = false;
  int restingDrawOrder_ = 0;
};

// Squared distance in the board's plane (x and y only).
inline float PlanarDistanceSquared(engine::Vec3 a, engine::Vec3 b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

}  // namespace tarvix
