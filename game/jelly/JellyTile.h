// One letter of a jelly column. Once it has stood in a right word on the reading line it stays
// marked correct for the level.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class JellyTile : public engine::Component {
 public:
  int Index = 0;  // its step within the column
  engine::Text* TileText = nullptr;
  engine::Image* picture = nullptr;

  const std::string& letter() const { return letter_; }
  void SetLetter(std::string letter);
  bool IsCorrect() const { return correct_; }
  void SetIsCorrect(bool correct);  // shows the correct picture

 private:
  std::string letter_;
  bool correct_ = false;
};

}  // namespace tarvix
