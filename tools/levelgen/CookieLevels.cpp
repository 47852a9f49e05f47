#include "tools/levelgen/CookieLevels.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "tools/checkcontent/ContentCheck.h"
#include "tools/levelgen/Crossword.h"

namespace content {

namespace {

// Both grids are nine columns wide, but rows hold at most five words, so a shape asking for more
// loses answers when it is not connected.
constexpr GridSize kConnectedGrid{9, 6};
constexpr GridSize kRowsGrid{9, 5};
constexpr size_t kRequiredTries = 20;
constexpr int kLayoutTries = 25;

// Longer words are harder to see on the wheel, and so are words of rare letters.
int Hardness(const Word& word, const std::vector<int>& letterFrequency) {
  // At least 1, so that an empty dictionary does not divide by zero.
  const int most = std::max(1, *std::max_element(letterFrequency.begin(), letterFrequency.end()));
  int rarity = 0;
  // Each letter adds 0 (the commonest) to 100 (never seen), and the average is added to the length
  // score. Four letters with rarities 0, 50, 50 and 100 give 400 + 200 / 4 = 450, so rarity can at
  // most equal one more letter.
  for (uint8_t id : word.ids) rarity += 100 - 100 * letterFrequency[id] / most;
  return word.Length() * 100 + rarity / word.Length();
}

}  // namespace

// Level numbers count from 0 and ids from 1. Four digits is a minimum width: level 9999 gives
// 10000 in full.
std::string LevelId(const std::string& prefix, int levelNumber) {
  char number[16];
  std::snprintf(number, sizeof number, "%04d", levelNumber + 1);
  return prefix + "-" + number;
}

// The first 150 levels ramp quickly; the wheel has seven letters and seven words from level
// 240, an eighth word from level 300, a second key word from level 400 and a ninth word from
// level 560. No measure ever steps back; a level may hold one word fewer where the board
// cannot lay out them all.
CookieShape CookieShapeFor(int n) {
  CookieShape shape;
  shape.letters = n < 10 ? 3 : n < 40 ? 4 : n < 120 ? 5 : n < 240 ? 6 : 7;
  static constexpr int kMostWords[] = {0, 0, 0, 2, 4, 6, 7, 7};
  shape.words = std::min(kMostWords[shape.letters], 2 + n / 30) + (n >= 300 ? 1 : 0) + (n >= 560 ? 1 : 0);
  shape.keys = n < 10 ? (n == 9 ? 1 : 0) : n < 100 ? (n % 3 == 0 ? 1 : 0) : n < 400 ? 1 : 2;
  // Separate rows hold five words at most, so longer levels are always one crossword.
  shape.connected = n < 20 ? false : n < 100 ? n % 2 == 0 : n % 5 != 4 || shape.words > kRowsGrid.rows;
  return shape;
}

CookieLevelMaker::CookieLevelMaker(const Lexicon& lexicon, std::string idPrefix, ExtraWords extras)
    : lexicon_(lexicon), idPrefix_(std::move(idPrefix)), extras_(extras), letterFrequency_(lexicon.alphabet.Size(), 0) {
  for (const Word& word : lexicon_.full)
    for (uint8_t id : word.ids) ++letterFrequency_[id];
  for (const Word& word : lexicon_.common) common_.emplace(word.text, &word);
}

std::vector<std::string> CookieLevelMaker::LettersOf(const std::vector<uint8_t>& ids) const {
  std::vector<std::string> letters;
  for (uint8_t id : ids) letters.push_back(lexicon_.alphabet.LetterOf(id));
  return letters;
}

void CookieLevelMaker::Reserve(const std::string& base) { reserved_.insert(WheelKey(LettersOf(Require(base).ids))); }

// Common words of the wheel's size come first, in any order. When they run out, any other
// dictionary word of that size gives the wheel, the one whose letters make the most common
// words first; it is then an extra word, found as a bonus.
std::vector<const Word*> CookieLevelMaker::BasesFor(int letters, Random& random) {
  constexpr size_t kSpareBases = 3000;
  std::vector<const Word*> bases;
  for (const Word& word : lexicon_.common)
    if (word.Length() == letters && asked_[&word] < kMostAskedWordConnect) bases.push_back(&word);
  random.Shuffle(bases);
  auto [spare, added] = spareBases_.try_emplace(letters);
  if (added) {
    std::vector<std::pair<int, const Word*>> ranked;
    for (const Word& word : lexicon_.full) {
      if (word.Length() != letters || common_.contains(word.text) || lexicon_.unasked.contains(word.text)) continue;
      const LetterCounts counts = CountsOf(word.ids);
      int formed = 0;
      for (const Word& common : lexicon_.common) formed += counts.CanForm(common);
      ranked.emplace_back(-formed, &word);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < ranked.size() && i < kSpareBases; ++i) spare->second.push_back(ranked[i].second);
  }
  bases.insert(bases.end(), spare->second.begin(), spare->second.end());
  return bases;
}

// The result refers into the common list itself, which is why TryWheel can keep its address.
const Word& CookieLevelMaker::Require(const std::string& text) const {
  for (const Word& word : lexicon_.common)
    if (word.text == text) return word;
  throw std::runtime_error("a required word is not in the common list: " + text);
}

// The base word's letters, then letters that let the wheel make many common words: one of
// the best few each time, so that different bases do not all grow into the same wheel.
std::vector<uint8_t> CookieLevelMaker::WheelFrom(const Word& base, int size, Random& random) const {
  // A base that already has `size` letters or more comes back unchanged. Letters already on the
  // wheel compete again, so one can appear twice.
  constexpr size_t kBestLetters = 3;
  std::vector<uint8_t> wheel = base.ids;
  while (static_cast<int>(wheel.size()) < size) {
    std::vector<std::pair<int, int>> ranked;  // (words formed, letter)
    for (int id = 0; id < lexicon_.alphabet.Size(); ++id) {
      std::vector<uint8_t> trial = wheel;
      trial.push_back(static_cast<uint8_t>(id));
      const LetterCounts counts = CountsOf(trial);
      int formed = 0;
      for (const Word& word : lexicon_.common) formed += counts.CanForm(word);
      // Negated so that an ascending sort puts the most productive letter first; equal counts fall
      // back to the letter id, which keeps the order reproducible.
      ranked.emplace_back(-formed, id);
    }
    std::sort(ranked.begin(), ranked.end());
    wheel.push_back(static_cast<uint8_t>(ranked[random.Below(static_cast<int>(std::min(kBestLetters, ranked.size())))].second));
  }
  return wheel;
}

tarvix::CookieLevel CookieLevelMaker::Make(int levelNumber, const CookieShape& shape, Random& random,
                                   const CookieRequirement* requirement) {
  const std::vector<const Word*> bases = requirement ? std::vector{&Require(requirement->base)} : BasesFor(shape.letters, random);
  // A requirement's single base gets a few wheels; otherwise every candidate base gets one.
  const size_t tries = requirement ? kRequiredTries : bases.size();
  // First the curve's number of words, or one fewer where the board cannot hold them all;
  // only when no wheel gives that, whatever fits.
  for (const int least : {std::max(2, shape.words - 1), 2}) {
    for (size_t attempt = 0; attempt < tries; ++attempt) {
      const Word& base = *bases[attempt % bases.size()];
      const int size = !requirement || requirement->onlyNamedWords ? base.Length() : std::max(shape.letters, base.Length());
      const std::vector<uint8_t> wheel = requirement ? WheelFrom(base, size, random) : base.ids;
      if (puzzles_.WheelUsed(LettersOf(wheel)) || (!requirement && reserved_.contains(WheelKey(LettersOf(wheel))))) continue;
      if (auto level = TryWheel(levelNumber, shape, wheel, base, requirement, least, random)) {
        std::vector<std::string> asked = level->Answers;
        asked.insert(asked.end(), level->KeyAnswers.begin(), level->KeyAnswers.end());
        for (const auto& word : asked) ++asked_[common_.at(word)];
        puzzles_.Add(levelNumber, LettersOf(wheel), asked);
        return *level;
      }
    }
  }
  throw std::runtime_error("no word-connect level could be made for level " + std::to_string(levelNumber));
}

std::optional<tarvix::CookieLevel> CookieLevelMaker::TryWheel(int levelNumber, const CookieShape& shape, const std::vector<uint8_t>& wheel,
                                                      const Word& base, const CookieRequirement* requirement, int leastWords,
                                                      Random& random) const {
  const LetterCounts counts = CountsOf(wheel);
  const std::vector<int>& frequency = letterFrequency_;

  std::vector<const Word*> formable;
  auto askable = [&](const Word& word) {
    auto it = asked_.find(&word);
    return it == asked_.end() || it->second < kMostAskedWordConnect;
  };
  for (const Word& word : lexicon_.common)
    if (askable(word) && counts.CanForm(word)) formable.push_back(&word);
  random.Shuffle(formable);
  std::stable_sort(formable.begin(), formable.end(), [&](const Word* a, const Word* b) {
    return Hardness(*a, frequency) > Hardness(*b, frequency);
  });

  std::vector<const Word*> keys, answers;
  std::set<std::string> taken;
  std::map<int, int> shared;  // earlier level -> words of this one it asked for too
  // A word the catalogue asked for with two others of this level already would repeat that puzzle.
  auto take = [&](const Word* word, std::vector<const Word*>& into, bool named = false) {
    if (taken.contains(word->text)) return;
    const auto& earlier = puzzles_.LevelsAsking(word->text);
    if (!named && std::any_of(earlier.begin(), earlier.end(), [&](int level) { return shared[level] >= kMostSharedWords; })) return;
    for (int level : earlier) ++shared[level];
    taken.insert(word->text);
    into.push_back(word);
  };
  if (requirement) {
    for (const auto& text : requirement->keys) take(&Require(text), keys, true);
    for (const auto& text : requirement->answers) take(&Require(text), answers, true);
  }
  const bool onlyNamed = requirement && requirement->onlyNamedWords;
  const int keyCount = std::max<int>(shape.keys, static_cast<int>(keys.size()));
  // The word that uses every letter is the wheel's reason to be; it is asked for when it is common.
  if (auto common = common_.find(base.text); !onlyNamed && common != common_.end() && base.Length() == static_cast<int>(wheel.size()))
    take(common->second, keyCount > static_cast<int>(keys.size()) ? keys : answers);
  for (const Word* word : formable)  // the hardest words become key words
    if (!onlyNamed && static_cast<int>(keys.size()) < keyCount) take(word, keys);
  std::vector<const Word*> rest;
  for (const Word* word : formable)
    if (!taken.contains(word->text)) rest.push_back(word);
  random.Shuffle(rest);
  std::stable_sort(rest.begin(), rest.end(), [](const Word* a, const Word* b) { return a->Length() > b->Length(); });
  for (const Word* word : rest)
    if (!onlyNamed && static_cast<int>(answers.size() + keys.size()) < shape.words) take(word, answers);
  if (answers.empty() || static_cast<int>(answers.size() + keys.size()) < (onlyNamed ? 2 : leastWords)) return std::nullopt;

  const bool connected = requirement && requirement->connected ? *requirement->connected : shape.connected;
  const size_t required = requirement ? requirement->answers.size() : 0;
  // Drop the shortest optional answers until the words fit the board.
  while (true) {
    std::vector<const Word*> all = answers;
    all.insert(all.end(), keys.begin(), keys.end());
    auto placements = connected ? LayOutCrossword(all, kConnectedGrid, kLayoutTries, random)
                                : LayOutRows(all, kRowsGrid, lexicon_.language);
    if (placements) {
      tarvix::CookieLevel level;
      level.LevelId = LevelId(idPrefix_, levelNumber);
      level.LevelNumber = levelNumber;
      level.Letters = LettersOf(wheel);
      random.Shuffle(level.Letters);
      const int columns = connected ? kConnectedGrid.columns : kRowsGrid.columns;
      for (size_t i = 0; i < all.size(); ++i) {
        const bool key = i >= answers.size();
        (key ? level.KeyAnswers : level.Answers).push_back(all[i]->text);
        (key ? level.KeyAnswersCellNumbers : level.AnswersCellNumbers)
            .push_back(CellList((*placements)[i], all[i]->Length(), columns, lexicon_.language));
      }
      // A match shows its scoring list and hints from it, so that list keeps to the common
      // words, crossword words included; a single-player level takes every dictionary word.
      const bool everyWord = extras_ == ExtraWords::EveryWord;
      for (const Word& word : everyWord ? lexicon_.common : lexicon_.full)
        if (counts.CanForm(word) && (everyWord || !taken.contains(word.text))) level.DummyAnswers.push_back(word.text);
      level.IsConnected = connected;
      if (CheckCookieLevel(level, lexicon_.language, extras_).empty()) return level;
      return std::nullopt;
    }
    if (answers.size() <= std::max<size_t>(required, 1) || static_cast<int>(answers.size() + keys.size()) <= leastWords) break;
    taken.erase(answers.back()->text);
    answers.pop_back();
  }
  return std::nullopt;
}

}  // namespace content
