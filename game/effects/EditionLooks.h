// Looks that follow the edition the stored initial data asks for: a widget kept in one edition
// only, and a text that takes the English font in the English edition.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarvix {

// The English edition's face (from the system's DejaVu fonts, copied to content/fonts by
// tools/setup.sh); a text drawn in it elsewhere falls back to the Persian face.
inline constexpr char kEnglishFont[] = "DejaVuSans-Bold";

class VisibleState : public engine::Component {
 public:
  bool isEn = false;  // kept in the English edition when true, in the Persian one when false
  void Start() override;
};

class FontState : public engine::Component {
 public:
  std::string fontEn;  // a file of content/fonts without ".ttf"; empty keeps the font
  void Start() override;
};

}  // namespace tarvix
