// A picture from content/Pictures/<picture>.png, drawn centred on its node at the node's size,
// tinted by color.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string pictureName) : picture(std::move(pictureName)) {}

  std::string picture;          // empty draws a plain rectangle of the tint colour
  float fillAmount = 1;         // 0..1, horizontal fill from the left (timer bars)
  bool preserveAspect = false;  // fit the picture inside the node's size without stretching
  bool cropToFill = false;      // fill the node's size without stretching, cutting off the overflow evenly
};

}  // namespace engine
