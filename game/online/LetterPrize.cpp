/*
 * Shows one letter tile in a lit or a dimmed look, keeping the letter and state even when its
 * widgets are not set.
 */
#include "online/LetterPrize.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/Widgets.h"

namespace tarvix {

void LetterPrize::SetLetter(std::string shown) {
  letter = std::move(shown);
  if (letterText) ui::SetText(*letterText, letter);
}

void LetterPrize::SetIsActive(bool active) {
  isActive = active;
  if (background) {
    background->picture = active ? activePicture : inactivePicture;
    background->color = active ? engine::Color::White() : engine::Color::Bytes(0xFF, 0xFF, 0xFF, 0x5A);
  }
  if (letterText) letterText->color = active ? engine::Color::Bytes(0, 0, 0) : engine::Color::Bytes(0, 0, 0, 0x5A);
  // Only lighting up is animated; setting an already lit tile active again repeats the punch.
  if (active) engine::PunchScale(node(), {1.2f, 1.2f, 1.2f}, 0.5f, 10, 1).SetTarget(node());
}

}  // namespace tarvix
