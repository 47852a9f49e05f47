// How many players stand at each score of each board, kept by the database itself as scores
// change, so a player's rank is a sum over scores rather than a count over players.
#pragma once

#include <string>

#include "server/src/sql.h"

namespace tarvix::server {

// Ties rank by age (id); a tie is counted by blocks of this many ids, then within one block.
inline constexpr int64_t kBoardBlock = 4096;

// The tables, their triggers on accounts and weekly_cookies, and their first counts.
std::string BoardCountsScript(SqlDialect dialect);

}  // namespace tarvix::server
