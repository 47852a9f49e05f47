/*
 * Rebuilds the grid of hair choices each time it is opened, replacing the part buttons. Each
 * button carries an AvatarPart that passes its picture to the avatar when pressed.
 */
#include "characters/Avatar.h"

#include "ui/Widgets.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"

namespace tarvix {

void AvatarItemsContainer::FillItemsContainer(const std::string& avatarPart) {
  if (avatarPart != "hair" || items == nullptr) return;
  items->SetActive(true);
  if (partButtons) partButtons->SetActive(false);
  for (const auto& old : items->children()) engine::Destroy(*old);
  for (size_t i = 0; i < hairSprites.size(); ++i) {
    // Four to a row, 160 apart: index 5 is column 1, row 1, at x -80 and y -160.
    auto& button = ui::PushButton(*items, "Hair" + std::to_string(i), hairSprites[i], {150, 150},
                                  {-240 + 160 * static_cast<float>(i % 4), -160 * static_cast<float>(i / 4)},
                                  engine::Color::White(), "", {});
    button.node().localScale = {1, 1, 1};
    auto& part = button.node().AddComponent<AvatarPart>();
    part.sprite = hairSprites[i];
    part.avatar = avatar;
    button.AddListener([&part] { part.ChangeAvatarPart(); });
  }
}

}  // namespace tarvix
