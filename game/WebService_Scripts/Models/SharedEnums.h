// Enumerations that both the records and the game's own code name.
#pragma once

namespace tarvix {

enum class ItemType { sticker = 0, character = 1 };              // travels as its member name
enum class LeaderboardType { Total = 0, Online = 1, Vip = 2 };

}  // namespace tarvix
