/*
 * Keeps a tile's letter and its mark, and updates the label or the picture as they are set.
 */
#include "jelly/JellyTile.h"

#include "cookie/CookiePictures.h"
#include "engine/text/persian.h"

namespace tarvix {

void JellyTile::SetLetter(std::string letter) {
  // The letter is stored as given, apart from its display form, because words are put together and
  // compared from the stored letters.
  letter_ = std::move(letter);
  if (TileText) TileText->text = engine::PersianDisplay(letter_);
}

void JellyTile::SetIsCorrect(bool correct) {
  correct_ = correct;
  if (picture)
    SetPicture(*picture, correct ? "jelly_tile_correct" : "jelly_tile",
               correct ? engine::Color::Bytes(120, 210, 120) : engine::Color::Bytes(250, 170, 220));
}

}  // namespace tarvix
