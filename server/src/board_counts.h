// How many players stand at each score of each board, kept by the database itself as scores
// change, so a player's rank is a sum over scores rather than a count over players.
#pragma once

#include <string>

#include "server/src/sql.h"

namespace tarvix::server {

// Ties rank by age (id); a tie is counted by blocks of this many ids, then within one block.
inline constexpr int64_t kBoardBlock = 4096;
// Scores are also counted by bands of this many, so a rank sums few rows above the player's band.
inline constexpr int64_t kBoardBand = 64;

int64_t BoardBand(int64_t score);  // rounded down, negative scores too

// The tables, their triggers on accounts and weekly_cookies, and their first counts: players
// per score and per score and block of ids; then, a later schema, players per band of scores.
std::string BoardCountsScript(SqlDialect dialect);
std::string BoardBandsScript(SqlDialect dialect);
// Every count again from the accounts and the weekly totals, for rows written without the
// triggers (a bulk load).
std::string BoardRecountScript(SqlDialect dialect);

}  // namespace tarvix::server
