// The wheel's answer for a word that does not count: the traced letters take `look`, shake and
// settle back to their normal scale and picture.
#pragma once

#include <functional>
#include <vector>

#include "cookie/CookieLetter.h"

namespace tarvix {

// `afterShake` runs once the letters are back to normal (at once when none were traced).
void ShakeLetters(const std::vector<CookieLetter*>& picked, LetterLook look, std::function<void()> afterShake = {});

}  // namespace tarvix
