/*
 * Fills the wheel with the level's letters and finds a letter by its node. PlaceLetters destroys
 * the old letters, shuffles the level's own list and creates one letter per entry, so indexes in
 * allCookies match the shuffled level.Letters. Any index kept from an earlier layout is void
 * afterwards.
 */
#include "cookie/LetterContainer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cookie/WheelLayout.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"

namespace tarvix {

void LetterContainer::PlaceLetters(CookieLevel& level) {
  for (CookieLetter* letter : allCookies) engine::Destroy(letter->node());
  allCookies.clear();
  Shuffle(level.Letters);

  const int count = static_cast<int>(level.Letters.size());
  const float radius = wheelWidth / 3.1f;
  // Many letters share the circle: each shrinks so that neighbours never overlap.
  const float diameter =
      count < 2 ? letterDiameter : std::min(letterDiameter, 2 * radius * std::sin(engine::kPi / count) * 0.94f);
  for (int b = 0; b < count; ++b) {
    CookieLetter& letter = CookieLetter::Create(node(), level.Letters[b], diameter);
    WheelPoint at = WheelLetterPosition(b, count, radius);
    engine::LocalMoveTo(letter.node(), {at.x, at.y, 0}, 0.3f);
    allCookies.push_back(&letter);
    initialCookieScale = letter.node().localScale;
  }
  largeCookieScale = initialCookieScale * 1.2f;
  hugeCookieScale = initialCookieScale * 1.4f;
}

int LetterContainer::IndexOf(const engine::Node* node) const {
  auto found = std::find_if(allCookies.begin(), allCookies.end(),
                            [node](const CookieLetter* letter) { return &letter->node() == node; });
  return found == allCookies.end() ? -1 : static_cast<int>(found - allCookies.begin());
}

void LetterContainer::Shuffle(std::vector<std::string>& list) {
  // Each round settles position k - 1 with a pick from the first k entries; lists shorter than two
  // stay as they are.
  for (int k = static_cast<int>(list.size()); k >= 2; --k) {
    int j = engine::Random::Range(0, k);
    std::swap(list[j], list[k - 1]);
  }
}

}  // namespace tarvix
