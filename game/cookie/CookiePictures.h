// Pictures of the word-connect screen. A picture that is not in the content folder is drawn as
// a plain shape of its fallback tint, so a missing file never breaks the screen.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace tarvix {

// Whether content/Pictures/<name>.png exists.
bool HasPicture(std::string_view name);

// Shows `name` on `image` (white tint) or, without the file, a plain shape of `fallback`.
void SetPicture(engine::Image& image, std::string_view name, engine::Color fallback);

// A child node of `size` at `position` showing a picture.
engine::Image& AddPicture(engine::Node& parent, std::string_view nodeName, std::string_view picture,
                          engine::Color fallback, engine::Vec2 size, engine::Vec3 position = {});

}  // namespace tarvix
