/*
 * Keeps a tile's letter, fixed state and looks in step. The plain letter is stored apart from the
 * label's display form, so word checks compare catalog letters and not shaped or capitalised text.
 */
#include "grid/Donut.h"

#include <cctype>

#include "cookie/CookiePictures.h"
#include "engine/text/persian.h"

namespace tarvix {

namespace {

constexpr engine::Color kLooseTint = engine::Color::Bytes(255, 226, 190);
constexpr engine::Color kFixedTint = engine::Color::Bytes(120, 210, 120);

std::string Capitalised(std::string letter) {
  // The cast to unsigned char matters: toupper is undefined for negative char values.
  for (char& c : letter) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return letter;
}

}  // namespace

void Donut::SetText(std::string letter) {
  letter_ = std::move(letter);
  if (donutText) donutText->text = persianLetters ? engine::PersianDisplay(letter_) : Capitalised(letter_);
}

void Donut::SetIsfixed(bool fixed) {
  fixed_ = fixed;
  // State is set before the picture check, so a tile without a picture still stops or takes drags
  // correctly.
  acceptsDrags = !fixed;
  if (picture == nullptr) return;
  // White first, so the tint of the earlier look does not carry over.
  picture->color = engine::Color::White();
  if (fixed)
    SetPicture(*picture, bonzaLook ? fixedBonzaSprite : fixedDonutSprite, kFixedTint);
  else
    SetPicture(*picture, donutSprite, kLooseTint);
}

}  // namespace tarvix
