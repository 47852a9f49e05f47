/*
 * Builds a wheel piece from one node that carries the touch circle, the component and the picture,
 * plus a child node for the text. Create wires the two pointers first and then goes through
 * SetLetter and SetLook, so a fresh piece already agrees with its stored state.
 */
#include "cookie/CookieLetter.h"

#include "cookie/CookiePictures.h"
#include "engine/input/touch_area.h"
#include "engine/scene/node.h"
#include "engine/text/persian.h"

namespace tarvix {

namespace {

struct LookStyle {
  const char* picture;
  engine::Color fallback;
  engine::Color letterColor;
};

// Normal, and a value outside the enum, reach the last return: a brown letter on cream instead of
// white on a strong colour.
LookStyle StyleOf(LetterLook look) {
  switch (look) {
    case LetterLook::Correct: return {"letter_correct", engine::Color::Bytes(88, 190, 92), engine::Color::White()};
    case LetterLook::Wrong: return {"letter_wrong", engine::Color::Bytes(228, 80, 72), engine::Color::White()};
    case LetterLook::Hint: return {"letter_hint", engine::Color::Bytes(250, 196, 64), engine::Color::White()};
    case LetterLook::DummyAnswer:
      return {"letter_dummy", engine::Color::Bytes(80, 150, 235), engine::Color::White()};
    case LetterLook::Normal: break;
  }
  return {"letter_normal", engine::Color::Bytes(255, 244, 226), engine::Color::Bytes(120, 60, 20)};
}

}  // namespace

CookieLetter& CookieLetter::Create(engine::Node& parent, const std::string& letter, float diameter) {
  engine::Node& node = parent.AddChild("Letter");
  node.tag = kTag;
  node.size = {diameter, diameter};
  node.AddComponent<engine::CircleTouchArea>(diameter / 2);
  auto& piece = node.AddComponent<CookieLetter>();
  piece.picture = &node.AddComponent<engine::Image>();
  engine::Node& textNode = node.AddChild("Text");
  textNode.size = {diameter, diameter};
  piece.LetterText = &textNode.AddComponent<engine::Text>();
  piece.LetterText->font = "Vazirmatn-Bold";
  piece.LetterText->fontSize = diameter * 0.55f;
  piece.LetterText->wrap = false;
  // SetLetter and SetLook write through LetterText and picture unchecked, so both pointers must be
  // set by now.
  piece.SetLetter(letter);
  piece.SetLook(LetterLook::Normal);
  return piece;
}

void CookieLetter::SetLetter(const std::string& letter) {
  letter_ = letter;
  // Only the shown text is converted for display; letter_ keeps the letter as given for Letter().
  LetterText->text = engine::PersianDisplay(letter);
}

void CookieLetter::SetLook(LetterLook look) {
  look_ = look;
  LookStyle style = StyleOf(look);
  SetPicture(*picture, style.picture, style.fallback);
  LetterText->color = style.letterColor;
}

}  // namespace tarvix
