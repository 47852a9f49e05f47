// The rules of an online match that depend on nothing but their inputs: scoring the player's
// record, bounding the opponent, the opponent's strength and the wheel of fortune.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/Models/OpponentSimulation.h"
#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "server/src/game_settings.h"
#include "server/src/store.h"

namespace tarvix::server {

using RandomBelowFn = std::function<uint32_t(uint32_t)>;  // uniform in [0, bound)

std::vector<std::string> SplitLetters(std::string_view utf8);  // one entry per code point

struct PlayerScore {
  int score = 0;
  std::vector<PlayerScoreAt> scored;  // when each point was made, for the opponent's replay
};

// The player's score from the match record, or none when the record is forged: an unknown
// level, a word claimed as scored that is not a new word of its level, times that are not
// numbers, go backwards, or pass `latestTime`, or negative counts.
std::optional<PlayerScore> ScorePlayer(const OnlineData& data, const std::vector<const CookieLevel*>& levels, double latestTime);

// The chance per move that the opponent stays, by match type.
float StayChance(MatchType type);

MatchOutcome DecideOutcome(int playerScore, int opponentScore);

// Strength of the named opponent, 0 to 14: stronger for higher match types and winning runs,
// weaker when the latest of the `recent` outcomes (newest first) was not a win. The server's own
// record decides that, not the client's Hl flag, which a player could always set to face a
// weaker opponent.
int OpponentStrength(MatchType type, const std::vector<MatchOutcome>& recent);

// Eight items with ids 1 to 8. A normal match's first item is its coin prize; a VIP wheel
// carries the game word's next missing letters.
WheelOfFortune BuildWheel(MatchType type, const GameSettings& settings, const GameWord& word, const RandomBelowFn& random);
// Chooses the prize of `wheel` (a different item than the current one when `respin`), and the
// chance of a letter on the spin after it.
void ChoosePrize(WheelOfFortune& wheel, MatchType type, const GameSettings& settings, int spin, bool respin,
                 const RandomBelowFn& random);

int PrizeCookies(const WheelOfFortune& wheel);  // league currency of the chosen item, or 0
// The game word after the chosen prize: a letter prize collects its first missing index.
GameWord WithPrizeLetter(GameWord word, const WheelOfFortune& wheel);

}  // namespace tarvix::server
