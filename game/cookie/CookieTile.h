// One crossword tile on the screen: hidden, then its letter pops in; a key tile carries a key
// marker that turns into a coin when its word is found for the first time.
#pragma once

#include <string>

#include "cookie/CrosswordBoard.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class CookieTile : public engine::Component {
 public:
  // A tile of `size` for `cell` (owned by the board, which outlives the tile) under `parent`.
  static CookieTile& Create(engine::Node& parent, CrosswordCell& cell, float size);

  int CellNumber() const { return cell_->CellNumber; }
  const std::string& letter() const { return cell_->letter; }
  bool isDiscovered() const { return cell_->isDiscovered; }
  bool IsKeyLetter() const { return cell_->isKeyLetter; }
  void SetKeyLetter(bool isKey);  // shows or hides the key marker

  // Shows the letter with its animation (the board has already marked the cell discovered).
  // `coinTarget` is where a key cell's coin flies when it is won now.
  void RevealLetter(bool isKeyLetterFirstTime, engine::Vec3 coinTarget);
  // Shows the letter at once.
  void SetLetter();

  engine::Text* letterText = nullptr;
  engine::Image* background = nullptr;
  engine::Node* keyLetterSprite = nullptr;
  std::string coinSprite = "coin";
  std::string backgroundDiscovered = "tile_discovered";

 private:
  void PopLetter();

  CrosswordCell* cell_ = nullptr;
};

}  // namespace tarvix
