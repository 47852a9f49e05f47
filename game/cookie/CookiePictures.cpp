/*
 * Shows a named PNG on an image if the content folder has it and a tinted plain shape otherwise,
 * with AddPicture making the node and taking the same path.
 */
#include "cookie/CookiePictures.h"

#include <filesystem>
#include <string>

#include "engine/scene/node.h"
#include "engine/util/content.h"

namespace tarvix {

bool HasPicture(std::string_view name) {
  // With an error code, a failed lookup returns false instead of throwing.
  std::error_code error;
  return !name.empty() && std::filesystem::exists(engine::ContentPath("Pictures/" + std::string(name) + ".png"), error);
}

void SetPicture(engine::Image& image, std::string_view name, engine::Color fallback) {
  if (HasPicture(name)) {
    image.picture = std::string(name);
    image.color = engine::Color::White();
  } else {
    // Images are reused when a look changes, so the earlier picture's name has to go or it would
    // stay on show.
    image.picture.clear();
    image.color = fallback;
  }
}

engine::Image& AddPicture(engine::Node& parent, std::string_view nodeName, std::string_view picture,
                          engine::Color fallback, engine::Vec2 size, engine::Vec3 position) {
  engine::Node& node = parent.AddChild(std::string(nodeName));
  node.size = size;
  node.localPosition = position;
  auto& image = node.AddComponent<engine::Image>();
  SetPicture(image, picture, fallback);
  return image;
}

}  // namespace tarvix
