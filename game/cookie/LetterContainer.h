// The round letter wheel: lays the level's letters out on a circle in a shuffled order.
#pragma once

#include <string>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"
#include "cookie/CookieLetter.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class LetterContainer : public engine::Component, public engine::SingleInstance<LetterContainer> {
 public:
  std::vector<CookieLetter*> allCookies;  // the letters on the wheel, in layout order
  float wheelWidth = 640;                 // the wheel picture's width; the circle's radius is width / 3.1
  float letterDiameter = 176;
  engine::Vec3 initialCookieScale{1, 1, 1};
  engine::Vec3 largeCookieScale{1.2f, 1.2f, 1.2f};  // a letter of the traced word
  engine::Vec3 hugeCookieScale{1.4f, 1.4f, 1.4f};   // the answer effects

  void Awake() override { ClaimInstance(this); }

  // Shuffles `level.Letters` in place and lays them out, each moving out from the centre in 0.3 s.
  void PlaceLetters(CookieLevel& level);
  // Index of the letter on `node` in allCookies, or -1.
  int IndexOf(const engine::Node* node) const;

  // A uniform Fisher-Yates shuffle on the process's random source.
  static void Shuffle(std::vector<std::string>& list);
};

}  // namespace tarvix
