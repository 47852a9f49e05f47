/*
 * Draws one crossword cell and animates its change from hidden to revealed. Create builds the
 * background, letter and key marker; RevealLetter then picks an animation, and its paths all end
 * in SetLetter followed by PopLetter. The tile holds no state of its own about the cell: it reads
 * and writes the board's CrosswordCell through a pointer.
 */
#include "cookie/CookieTile.h"

#include "cookie/CookiePictures.h"
#include "engine/text/persian.h"
#include "engine/tween/tweens.h"

namespace tarvix {

namespace {

// Opaque, in the shade a pale see-through tile had on the board, so the stage's moon and stars
// behind the board never show through an empty cell.
const engine::Color kHiddenTint = engine::Color::Bytes(180, 174, 196);
const engine::Color kKeyTint = engine::Color::Bytes(255, 196, 40);
const engine::Color kCoinTint = engine::Color::Bytes(255, 210, 60);
const engine::Color kLetterColor = engine::Color::Bytes(92, 52, 24);

}  // namespace

CookieTile& CookieTile::Create(engine::Node& parent, CrosswordCell& cell, float size) {
  engine::Node& node = parent.AddChild("Tile" + std::to_string(cell.CellNumber));
  node.size = {size, size};
  node.localPosition = {cell.position.x, cell.position.y, 0};
  auto& tile = node.AddComponent<CookieTile>();
  tile.cell_ = &cell;
  tile.background = &node.AddComponent<engine::Image>();
  SetPicture(*tile.background, "tile", kHiddenTint);
  // SetPicture tints an existing picture white, so the hidden shade has to be applied after it.
  tile.background->color = kHiddenTint;

  engine::Node& letterNode = node.AddChild("Letter");
  letterNode.size = {size, size};
  letterNode.SetActive(false);
  tile.letterText = &letterNode.AddComponent<engine::Text>();
  tile.letterText->font = "Vazirmatn-Bold";
  tile.letterText->fontSize = size * 0.62f;
  tile.letterText->color = kLetterColor;
  tile.letterText->wrap = false;

  tile.keyLetterSprite = &AddPicture(node, "KeyMarker", "key_marker", kKeyTint, {size * 0.6f, size * 0.6f}).node();
  tile.SetKeyLetter(cell.isKeyLetter);
  return tile;
}

// Writes the flag through to the board's cell, which changes what IsWon counts. A discovered cell
// gets no marker, whatever the flag.
void CookieTile::SetKeyLetter(bool isKey) {
  cell_->isKeyLetter = isKey;
  keyLetterSprite->SetActive(isKey && !isDiscovered());
}

// The cell is already marked discovered here, so the marker's active state tells whether the key
// is still on show. A first win swaps the picture at 0.3 s, while the marker is edge-on, shows the
// letter at 0.6 s and lands the coin at 1.1 s. Otherwise a visible key shrinks away first, and a
// plain tile pops at once.
void CookieTile::RevealLetter(bool isKeyLetterFirstTime, engine::Vec3 coinTarget) {
  engine::Node& marker = *keyLetterSprite;
  if (isKeyLetterFirstTime && marker.activeSelf()) {
    // The marker flips edge-on, comes back as a coin, and the coin flies to the coin display.
    engine::Sequence flip = engine::NewSequence();
    flip.Append(engine::RotateYTo(marker, 90, 0.3f))
        .AppendCallback([this, &marker] {
          SetPicture(*marker.GetComponent<engine::Image>(), coinSprite, kCoinTint);
        })
        .Append(engine::RotateYTo(marker, 0, 0.3f))
        .AppendCallback([this, &marker, coinTarget] {
          SetLetter();
          PopLetter();
          marker.drawOrder = 100;
          engine::MoveTo(marker, coinTarget, 0.5f).SetTarget(marker).OnComplete([&marker] { marker.SetActive(false); });
        });
    flip.SetTarget(marker);
    return;
  }
  if (IsKeyLetter() && marker.activeSelf()) {
    engine::ScaleTo(marker, marker.localScale * 0.01f, 0.5f).OnComplete([this, &marker] {
      marker.SetActive(false);
      SetLetter();
      PopLetter();
    });
    return;
  }
  SetLetter();
  PopLetter();
}

// Can be repeated without harm. It does not touch the key marker; hiding that is left to
// RevealLetter and SetKeyLetter.
void CookieTile::SetLetter() {
  cell_->isDiscovered = true;
  SetPicture(*background, backgroundDiscovered, engine::Color::White());
  background->color = engine::Color::White();
  letterText->text = engine::PersianDisplay(letter());
  letterText->node().SetActive(true);
}

// Ends at the absolute scale 1, so a repeated pop does not make the letter grow.
void CookieTile::PopLetter() {
  engine::Node& letterNode = letterText->node();
  engine::Sequence pop = engine::NewSequence();
  pop.Append(engine::ScaleTo(letterNode, 2.f, 0.2f).SetEase(engine::Ease::Linear))
      .Append(engine::ScaleTo(letterNode, 1.f, 0.9f).SetEase(engine::Ease::OutBounce));
  pop.SetTarget(letterNode);
}

}  // namespace tarvix
