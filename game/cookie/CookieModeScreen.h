// Builds the word-connect screen "CookieMode": the crossword, the letter wheel with its trace,
// the word above it, the coin box, the cup, the hints and the result popup.
#pragma once

#include "engine/scene/node.h"

namespace tarvix {

inline constexpr char kCookieModeScene[] = "CookieMode";

void BuildCookieMode(engine::Node& root);

}  // namespace tarvix
