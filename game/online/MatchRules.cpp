/*
 * Holds the rules of online play as functions that keep no state: outcome, score colours, hint
 * choice, league progress and the texts and ownership checks used by the menus. Only the hint
 * choice is random.
 */
#include "online/MatchRules.h"

#include <algorithm>

#include "cookie/WordText.h"
#include "engine/util/random.h"

namespace tarvix {

MatchOutcome DecideOutcome(int playerScore, int opponentScore) {
  if (playerScore == opponentScore) return MatchOutcome::Draw;
  return playerScore > opponentScore ? MatchOutcome::Win : MatchOutcome::Loss;
}

// The strong colours start at a lead of 46 either way: 50 to 4 is strong green, 49 to 4 is pale
// green.
engine::Color ScorePlateColor(int playerScore, int opponentScore) {
  const int lead = playerScore - opponentScore;
  if (lead >= 46) return engine::Color::Bytes(0x48, 0xF8, 0x75);
  if (lead > 0) return engine::Color::Bytes(0x8D, 0xFF, 0xAB);
  if (lead == 0) return engine::Color::White();
  if (lead <= -46) return engine::Color::Bytes(0xFF, 0x56, 0x56);
  return engine::Color::Bytes(0xFF, 0x97, 0x97);
}

namespace {

std::vector<std::string> Unscored(const std::vector<std::string>& words, const std::vector<std::string>& scored) {
  std::vector<std::string> left;
  for (const std::string& word : words)
    if (!Contains(scored, word)) left.push_back(word);
  return left;
}

std::vector<std::string> OfLength(const std::vector<std::string>& words, int letters) {
  std::vector<std::string> chosen;
  for (const std::string& word : words)
    if (LetterCount(word) == letters) chosen.push_back(word);
  return chosen;
}

// Tries answers of 3 letters, then of 4, then extras of 3 and of 4. If none fit, it returns the
// remaining answers of whatever length, possibly none.
std::vector<std::string> HintCandidates(const CookieLevel& level, const std::vector<std::string>& scored) {
  const std::vector<std::string> answers = Unscored(level.Answers, scored);
  const std::vector<std::string> extras = Unscored(level.DummyAnswers, scored);
  for (const auto* words : {&answers, &extras})
    for (int letters : {3, 4})
      if (auto chosen = OfLength(*words, letters); !chosen.empty()) return chosen;
  return answers;
}

// Words made of the same letters give equal lists, so anagrams can be recognised.
std::vector<std::string> SortedLetters(const std::string& word) {
  std::vector<std::string> letters = SplitLetters(word);
  std::sort(letters.begin(), letters.end());
  return letters;
}

}  // namespace

std::optional<std::string> ChooseHintWord(const CookieLevel& level, const std::vector<std::string>& scored,
                                          const std::string& previousHint) {
  std::vector<std::string> candidates = HintCandidates(level, scored);
  if (candidates.empty()) return std::nullopt;
  const std::vector<std::string> previous = SortedLetters(previousHint);
  // Drawing without putting back tries every candidate at most once.
  for (size_t left = candidates.size(); left > 0; --left) {
    // The drawn word is swapped to the end of the open range, which then shrinks past it.
    const size_t drawn = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left)));
    std::swap(candidates[drawn], candidates[left - 1]);
    if (SortedLetters(candidates[left - 1]) != previous) return candidates[left - 1];
  }
  // Reached when each candidate has the same letters as the previous hint; a repeat is better than
  // no hint. The last place holds the first word drawn.
  return candidates.back();
}

// Shows the two largest units and drops the rest: 90000 seconds give 1 day and 1 hour, 5400 give 1
// hour and 30 minutes.
std::string VipRemainingText(long long seconds) {
  if (seconds <= 0) return "-";
  const long long days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60;
  const bool inDays = days >= 1;
  std::string text(" ");
  text.append(std::to_string(inDays ? days : hours)).append(inDays ? " روز و " : " ساعت و ");
  text.append(std::to_string(inDays ? hours : minutes)).append(inDays ? " ساعت" : " دقیقه");
  return text;
}

LeagueProgress LeagueProgressOf(int zerandiCount) {
  // The second remainder keeps negative counts in range: with a span of 100, -30 gives progress 70
  // and 30 needed. An exact multiple gives 0 and a full span needed.
  const int progress = ((zerandiCount % kLeagueSpan) + kLeagueSpan) % kLeagueSpan;
  return {progress, kLeagueSpan - progress};
}

std::string ShownUserName(std::string_view userName) {
  if (userName.starts_with("User@")) return "کاربر مهمان";
  return std::string(userName);
}

// Compares whole entries between semicolons, so "1;12" holds 12 but not 2. An empty list owns
// nothing.
bool OwnsCharacter(std::string_view ownership, int index) {
  const std::string wanted = std::to_string(index);
  size_t start = 0;
  while (start <= ownership.size()) {
    size_t end = ownership.find(';', start);
    if (end == std::string_view::npos) end = ownership.size();
    if (ownership.substr(start, end - start) == wanted) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace tarvix
