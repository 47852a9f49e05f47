// The leaderboard popup of the main menu: the three boards and the stats board.
#pragma once

#include "engine/scene/node.h"

namespace tarvix {

class LeaderboardScript;

// Built hidden under `canvas` ("Canvas/Leaderboard"); the main menu's leaderboard tab opens it.
LeaderboardScript& BuildLeaderboardPopup(engine::Node& canvas);

}  // namespace tarvix
