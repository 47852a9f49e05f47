// One letter on the wheel: a round piece with the letter on it, tagged "CookieLetter" and
// touchable, whose look tells how the traced word was judged.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

// normal, part of a new correct word, wrong, already known, extra word
enum class LetterLook { Normal, Correct, Wrong, Hint, DummyAnswer };

class CookieLetter : public engine::Component {
 public:
  static constexpr char kTag[] = "CookieLetter";

  // A letter piece of `diameter` under `parent`, at the parent's centre.
  static CookieLetter& Create(engine::Node& parent, const std::string& letter, float diameter);

  const std::string& Letter() const { return letter_; }
  void SetLetter(const std::string& letter);  // also sets the text
  void SetLook(LetterLook look);
  LetterLook look() const { return look_; }

  engine::Text* LetterText = nullptr;
  engine::Image* picture = nullptr;

 private:
  std::string letter_;
  LetterLook look_ = LetterLook::Normal;
};

}  // namespace tarvix
