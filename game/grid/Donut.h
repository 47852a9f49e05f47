// A letter tile of the grid board. The tile at position p (1-based, its Index) is done when it
// carries the level's letter p; a fixed tile stands on its correct letter and no longer moves.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class Donut : public engine::Component {
 public:
  engine::Text* donutText = nullptr;
  engine::Image* picture = nullptr;
  std::string donutSprite = "donut_tile";  // the loose look
  std::string fixedDonutSprite = "donut_tile_fixed";
  std::string fixedBonzaSprite = "bonza_tile_fixed";
  bool bonzaLook = false;
  bool persianLetters = true;  // Persian letters are shaped for display, English ones capitalised

  int Index = 0;
  engine::Vec3 FixedPosition;  // the home, in world units
  bool acceptsDrags = true;

  const std::string& text() const { return letter_; }
  void SetText(std::string letter);

  bool Isfixed() const { return fixed_; }
  // Fixing shows the fixed look and stops drags; unfixing lets the tile be dragged again.
  void SetIsfixed(bool fixed);

 private:
  std::string letter_;
  bool fixed_ = false;
};

}  // namespace tarvix
