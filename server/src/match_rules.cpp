/*
 * Scores a player's match record, rates the opponent, and builds, spins and reads the wheel of
 * fortune. The functions share no state of their own; chance comes in through the caller's random
 * function. BuildWheel numbers the items and has ChoosePrize make the first choice, and a respin
 * calls ChoosePrize again on the same wheel. PrizeCookies and WithPrizeLetter then find the chosen
 * item by its id.
 */
#include "server/src/match_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "engine/text/utf8.h"

namespace tarvix::server {
namespace {

// "12", "3.5" or "0.25": a non-negative decimal number, as the client writes the match clock.
std::optional<double> ParseAnswerTime(const std::string& text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  // Refuses signs, exponents, "inf" and "nan", which from_chars would otherwise accept.
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != '.') return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A second point stops the parse early: "1.2.3" is read up to "1.2" and refused.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The pointer leads into the wheel's own package, so it lasts only while that is unchanged; null
// when no item has the chosen id.
const WheelOfFortuneItem* ChosenItem(const WheelOfFortune& wheel) {
  for (const auto& item : wheel.Package)
    if (item.Id == wheel.PrizeId) return &item;
  return nullptr;
}

// Positions count code points, not bytes, and come out ascending: four letters with progress 0 and
// 2 give 1 and 3.
std::vector<int> MissingIndices(const GameWord& word) {
  std::vector<int> missing;
  const auto letters = SplitLetters(word.Word);
  for (int i = 0; i < static_cast<int>(letters.size()); ++i)
    if (std::find(word.Progress.begin(), word.Progress.end(), i) == word.Progress.end()) missing.push_back(i);
  return missing;
}

}  // namespace

std::vector<std::string> SplitLetters(std::string_view utf8) { return engine::SplitCodePoints(utf8); }

std::optional<PlayerScore> ScorePlayer(const OnlineData& data, const std::vector<const CookieLevel*>& levels, double latestTime) {
  if (data.OpponentScore < 0 || data.HelpCount < 0) return std::nullopt;
  std::set<std::string> scored;
  double previous = 0;
  PlayerScore score;
  for (const CookieAnswerLog& log : data.UserLogs) {
    const auto time = ParseAnswerTime(log.AnswerTime);
    if (!time || *time < previous || *time > latestTime) return std::nullopt;
    previous = *time;
    const auto level = std::find_if(levels.begin(), levels.end(), [&](const CookieLevel* l) { return l->LevelId == log.LevelId; });
    if (level == levels.end()) return std::nullopt;
    // A wrong answer still had to pass the time and level checks, but its word is not looked up
    // and earns nothing.
    if (!log.IsCorrect) continue;
    const auto& words = (*level)->DummyAnswers;
    // The set spans the whole record, so a word scores once even if two levels contain it.
    if (std::find(words.begin(), words.end(), log.UserAnswer) == words.end() || !scored.insert(log.UserAnswer).second)
      return std::nullopt;
    const int points = WordScore(log.UserAnswer);
    score.score += points;
    // Times are kept in hundredths, rounded because 0.29 * 100 falls just under 29 in floating
    // point.
    score.scored.push_back({static_cast<int>(std::lround(*time * 100)), points});
  }
  return score;
}

float StayChance(MatchType type) { return 0.985f + 0.005f * static_cast<float>(type); }

MatchOutcome DecideOutcome(int playerScore, int opponentScore) {
  if (playerScore > opponentScore) return MatchOutcome::Win;
  return playerScore == opponentScore ? MatchOutcome::Draw : MatchOutcome::Loss;
}

// For a type of value 1 and a loss followed by two older wins: 6, plus 1 for the run, minus 2 for
// the latest loss, gives 5. A draw leaves the sum alone, but as the latest outcome it also costs
// 2.
int OpponentStrength(MatchType type, const std::vector<MatchOutcome>& recent) {
  int strength = 3 + 3 * static_cast<int>(type);
  for (MatchOutcome outcome : recent) strength += outcome == MatchOutcome::Win ? 1 : outcome == MatchOutcome::Loss ? -1 : 0;
  if (!recent.empty() && recent.front() != MatchOutcome::Win) strength -= 2;
  return std::clamp(strength, 0, 14);
}

WheelOfFortune BuildWheel(MatchType type, const GameSettings& settings, const GameWord& word, const RandomBelowFn& random) {
  // A type beyond the list takes its last entry; an empty list makes at() throw std::out_of_range.
  const int base = settings.WinCoins.at(std::min<size_t>(static_cast<size_t>(type), settings.WinCoins.size() - 1));
  auto coins = [](int amount) { return WheelOfFortuneItem{0, static_cast<int>(WheelOfFortunePrize::Coin), std::to_string(amount), amount, amount}; };
  auto cookies = [](int amount) { return WheelOfFortuneItem{0, static_cast<int>(WheelOfFortunePrize::Cookie), std::to_string(amount), amount, amount}; };
  const WheelOfFortuneItem nothing{0, static_cast<int>(WheelOfFortunePrize::Null), "0", 0, 0};
  WheelOfFortune wheel;
  if (type == MatchType::Normal) {
    wheel.Package = {coins(base), coins(base / 2), coins(base * 2), coins(base / 4), cookies(10), cookies(20), coins(base * 3 / 2), nothing};
  } else {
    wheel.Package = {coins(base), coins(base / 2), coins(base * 2), cookies(20 * static_cast<int>(type)),
                     cookies(50 * static_cast<int>(type)), coins(base / 4), nothing, nothing};
    if (type == MatchType::VIP) {
      const auto letters = SplitLetters(word.Word);
      const auto missing = MissingIndices(word);
      // Letters replace the two empty items at the end; with fewer than two missing, an empty item
      // stays.
      for (size_t k = 0; k < 2 && k < missing.size(); ++k)
        wheel.Package[6 + k] = {0, static_cast<int>(WheelOfFortunePrize::Letter), letters[static_cast<size_t>(missing[k])], 0, 0};
    }
  }
  // Numbered only now, since the replaced items carry id 0, and before ChoosePrize, which picks by
  // id.
  for (size_t i = 0; i < wheel.Package.size(); ++i) wheel.Package[i].Id = static_cast<int>(i + 1);
  wheel.PackageNumber = static_cast<int>(type);
  wheel.CongratText = settings.CongratText;
  ChoosePrize(wheel, type, settings, 0, false, random);
  return wheel;
}

void ChoosePrize(WheelOfFortune& wheel, MatchType type, const GameSettings& settings, int spin, bool respin,
                 const RandomBelowFn& random) {
  if (type == MatchType::Normal) {
    wheel.PrizeId = wheel.Package.front().Id;  // the client pays the first item of a normal match
    return;
  }
  std::vector<int> letters, others;
  for (const auto& item : wheel.Package) {
    if (respin && item.Id == wheel.PrizeId) continue;
    (item.Type == static_cast<int>(WheelOfFortunePrize::Letter) ? letters : others).push_back(item.Id);
  }
  // A percentage that grows with each spin: a LetterChance of 20 gives 20 on spin 0, 40 on spin 1,
  // and 100 from spin 4 on.
  const double chance = type == MatchType::VIP ? std::min(100.0, settings.LetterChance * (1 + spin)) : 0;
  const bool letter = !letters.empty() && random(100) < chance;
  // Letters are also used after a failed roll when nothing else is left to pick.
  const auto& pool = letter || others.empty() ? letters : others;
  wheel.PrizeId = pool.at(random(static_cast<uint32_t>(pool.size())));
  wheel.NextLetterChance = type == MatchType::VIP ? std::min(100.0, settings.LetterChance * (2 + spin)) : 0;
}

int PrizeCookies(const WheelOfFortune& wheel) {
  const auto* item = ChosenItem(wheel);
  if (!item || item->Type != static_cast<int>(WheelOfFortunePrize::Cookie)) return 0;
  return std::max(0, std::atoi(item->Value.c_str()));
}

GameWord WithPrizeLetter(GameWord word, const WheelOfFortune& wheel) {
  const auto* item = ChosenItem(wheel);
  if (!item || item->Type != static_cast<int>(WheelOfFortunePrize::Letter)) return word;
  const auto letters = SplitLetters(word.Word);
  // Only the first match is collected: for "BOOK" with 1 and 2 missing, an "O" adds 1.
  for (int index : MissingIndices(word))
    if (letters[static_cast<size_t>(index)] == item->Value) {
      word.Progress.push_back(index);
      break;
    }
  return word;
}

}  // namespace tarvix::server
