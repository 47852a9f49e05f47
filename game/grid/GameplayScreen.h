// Builds the grid-mode gameplay screen "Gameplay": the board with its tiles and arrows, the
// donut or bonza part chosen by the selected mode, the hint buttons, the meaning panel, the coin
// box and the result popup.
#pragma once

#include "engine/scene/node.h"

namespace tarvix {

void BuildGameplay(engine::Node& root);

}  // namespace tarvix
