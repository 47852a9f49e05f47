// Builds the jelly screen "JellyMode": the columns across the reading line, the word it spells,
// the level caption and the way back.
#pragma once

#include "engine/scene/node.h"

namespace tarvix {

void BuildJellyMode(engine::Node& root);

}  // namespace tarvix
