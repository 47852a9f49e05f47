// The rules of an online match that depend only on their inputs: word scores, the match's word
// list, the outcome, the score plate's colour, the hint's choice, the VIP period text and the
// league progress.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"
#include "WebService_Scripts/Models/OpponentSimulation.h"
#include "engine/core/math.h"

namespace tarvix {

// A word scores its letter count squared, minus 1: 3 letters 8, 4 letters 15, 6 letters 35 (the
// rule the server scores by).
inline int CalculateScore(std::string_view word) { return WordScore(word); }

// The values of the local outcome history.
enum class MatchOutcome { Loss = 0, Draw = 1, Win = 3 };
MatchOutcome DecideOutcome(int playerScore, int opponentScore);

// The plate behind the score bar: deep green or red when one side leads by 46 or more, light
// green or red for a smaller lead, white on equal scores.
engine::Color ScorePlateColor(int playerScore, int opponentScore);

// The hint's word for `level` (nullopt when nothing is left to hint): unscored answers of 3
// letters, else of 4; else unscored extra words of 3, else of 4; else any unscored answer.
// Drawn at random among those, avoiding a word with the same letters as the previous hint; when
// every candidate has them, the first drawn is taken, so the choice always ends.
std::optional<std::string> ChooseHintWord(const CookieLevel& level, const std::vector<std::string>& scored,
                                          const std::string& previousHint);

// " {days} روز و {hours} ساعت" with at least one whole day left, else " {hours} ساعت و {minutes}
// دقیقه"; "-" when nothing is left. Logical text: the label's display conversion makes the digits
// Persian.
std::string VipRemainingText(long long seconds);

// One league spans 1500 league currency.
struct LeagueProgress {
  int progress = 0;  // within the current league
  int needed = 0;    // to the next league; 1500 on a boundary
};
inline constexpr int kLeagueSpan = 1500;
LeagueProgress LeagueProgressOf(int zerandiCount);

// The text shown for a user name: guest accounts ("User@...") are "کاربر مهمان".
std::string ShownUserName(std::string_view userName);

// Whether the ownership list ("2;5;") holds `index` as a whole entry.
bool OwnsCharacter(std::string_view ownership, int index);

}  // namespace tarvix
