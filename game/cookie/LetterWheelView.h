// The letter wheel's nodes, shared by the word-connect screen and the online match: the plate,
// the trace line and the letters' container.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace tarvix {

engine::Node& BuildLetterWheel(engine::Node& canvas, engine::Vec2 position, float width);

}  // namespace tarvix
