/*
 * Makes donut and bonza levels by matching dictionary words to layouts. A donut level starts from
 * a layout, which WordFiller fills by backtracking before Build writes the level and records its
 * pattern; a bonza level starts from the words of one theme and lays them out afterwards. Both
 * count how often a word has been used and try the least used first, so levels made earlier change
 * the words of later ones. Each finished level goes through CheckGeneralLevel before it is
 * returned.
 */
#include "tools/levelgen/GridLevels.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "tools/checkcontent/CatalogCheck.h"
#include "tools/checkcontent/ContentCheck.h"
#include "tools/levelgen/Crossword.h"

namespace content {

namespace {

// Has to equal the path length of the donut layouts, since Assign skips every word whose length
// differs from its path.
constexpr int kDonutWordLength = 4;
constexpr int kFillSteps = 20000;  // a layout that takes longer than this to fill is given up
constexpr GridSize kBonzaGrid{9, 9};

std::string JoinPositions(const std::vector<int>& positions) {
  std::string text;
  for (size_t i = 0; i < positions.size(); ++i) text += (i ? "," : "") + std::to_string(positions[i]);
  return text;
}

// The result points into lexicon.common, so that list must stay in place for as long as the
// pointers are used.
std::vector<const Word*> FourLetterWords(const Lexicon& lexicon, bool meaningful) {
  std::vector<const Word*> words;
  for (const Word& word : lexicon.common)
    if (word.Length() == kDonutWordLength && (!meaningful || lexicon.meanings.contains(word.text))) words.push_back(&word);
  return words;
}

// Shuffles all indexes from 0, keeps the first `count` and sorts them, so no index repeats; asking
// for more than `total` gives them all.
std::vector<int> PickPositions(int count, int total, Random& random) {
  std::vector<int> all(total);
  for (int i = 0; i < total; ++i) all[i] = i;
  random.Shuffle(all);
  all.resize(std::min(count, total));
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace

// --- filling --------------------------------------------------------------------------------

std::optional<std::vector<const Word*>> WordFiller::Fill(const std::vector<std::vector<int>>& paths, int pointCount,
                                                         const std::map<int, const Word*>& forced, Random& random) {
  std::vector<const Word*> order;
  // The limit applies only to words picked freely; a forced word is taken from its own map
  // whatever its count.
  for (const Word* word : words_)
    if (uses_[word] < kMostAskedGrid) order.push_back(word);
  random.Shuffle(order);
  // The sort is stable so that words with equal counts keep their shuffled order; otherwise the
  // choice among them would not be random.
  std::stable_sort(order.begin(), order.end(), [&](const Word* a, const Word* b) { return uses_[a] < uses_[b]; });
  std::vector<int> letters(pointCount, -1);
  std::vector<const Word*> chosen(paths.size(), nullptr);
  steps_ = 0;
  if (!Assign(0, paths, letters, chosen, forced, order)) return std::nullopt;
  // Counts rise only once the whole layout is filled, so a failed attempt uses up no words.
  for (const Word* word : chosen) ++uses_[word];
  return chosen;
}

// Depth-first search: gives `path` a word that agrees with the letters already set, then recurses
// to the next path. On success `letters` and `chosen` hold the answer; on failure the caller tries
// its next word.
bool WordFiller::Assign(size_t path, const std::vector<std::vector<int>>& paths, std::vector<int>& letters,
                        std::vector<const Word*>& chosen, const std::map<int, const Word*>& forced,
                        const std::vector<const Word*>& order) {
  if (path == paths.size()) return true;
  // Counts calls over the whole search, not its depth; Fill resets it for each layout.
  if (++steps_ > kFillSteps) return false;
  auto forcedWord = forced.find(static_cast<int>(path));
  const std::vector<const Word*> single = forcedWord == forced.end() ? std::vector<const Word*>{} : std::vector{forcedWord->second};
  for (const Word* word : forcedWord == forced.end() ? order : single) {
    if (word->Length() != static_cast<int>(paths[path].size())) continue;
    // Only entries before `path` are compared, because later ones may be left over from an
    // abandoned branch.
    if (std::find(chosen.begin(), chosen.begin() + path, word) != chosen.begin() + path) continue;
    bool fits = true;
    // A point shared by two paths must get the same letter from both. In "chain" the paths are
    // 0,1,2,3 and 3,4,5,6, so the second word has to begin with the first one's last letter.
    for (size_t i = 0; i < paths[path].size() && fits; ++i) {
      const int letter = letters[paths[path][i]];
      fits = letter < 0 || letter == word->ids[i];
    }
    if (!fits) continue;
    // A full copy is simpler to undo than single letters: a point shared with an earlier path must
    // keep its letter when this word is withdrawn.
    std::vector<int> saved = letters;
    for (size_t i = 0; i < paths[path].size(); ++i) letters[paths[path][i]] = word->ids[i];
    chosen[path] = word;
    if (Assign(path + 1, paths, letters, chosen, forced, order)) return true;
    letters = std::move(saved);
    // Without this, each level of the recursion would go on through its remaining words after the
    // budget is spent.
    if (steps_ > kFillSteps) return false;
  }
  return false;
}

// --- donut ----------------------------------------------------------------------------------

std::string RegularShapeFor(int n, Random& random) {
  static const std::vector<std::string> two = {"two-rows", "chain", "cross", "corner"};
  static const std::vector<std::string> three = {"three-rows", "hook", "comb", "chain", "cross"};
  static const std::vector<std::string> four = {"hook", "comb", "ring", "window", "three-rows"};
  if (n < 20) return "single";
  if (n == 20) return "chain";  // the tutorial's two words sharing one letter
  return random.Pick(n < 60 ? two : n < 150 ? three : four);
}

DonutLevelMaker::DonutLevelMaker(const Lexicon& lexicon, bool meaningful, WordUses& uses)
    : lexicon_(lexicon), meaningful_(meaningful), filler_(FourLetterWords(lexicon, meaningful), uses) {}

GeneralLevel DonutLevelMaker::MakeRegular(int n, const std::string& id, int levelType, Random& random) {
  // Each attempt draws a new shape and a new word order, so one shape that cannot be filled does
  // not end the search.
  for (int attempt = 0; attempt < 40; ++attempt) {
    const DonutLayout layout = RegularLayout(RegularShapeFor(n, random), lexicon_.language);
    std::map<int, const Word*> forced;
    // The tutorial of level 21 names its second word.
    if (n == 20 && lexicon_.language == Language::Persian)
      for (const Word& word : lexicon_.common)
        if (word.text == "گوشت") forced[1] = &word;
    auto words = filler_.Fill(layout.paths, static_cast<int>(layout.points.size()), forced, random);
    if (!words) continue;
    const int tiles = static_cast<int>(layout.points.size());
    // Integer division rounds down: "two-rows" has 8 tiles and shows 2 at n = 30, while "ring" has
    // 12 and shows 2 at n = 200 but 1 at n = 300.
    const int fixed = n == 0 ? 0 : n < 20 ? 1 : n < 100 ? tiles / 4 : n < 250 ? tiles / 6 : tiles / 8;
    return Build(layout, *words, n, id, levelType, fixed, random);
  }
  throw std::runtime_error("no regular donut level could be made for level " + std::to_string(n));
}

GeneralLevel DonutLevelMaker::MakeIrregular(int n, const std::string& id, int levelType, int words, Random& random) {
  for (int attempt = 0; attempt < 60; ++attempt) {
    auto layout = IrregularLayout(words, lexicon_.language, random);
    if (!layout) continue;
    auto chosen = filler_.Fill(layout->paths, static_cast<int>(layout->points.size()), {}, random);
    if (!chosen) continue;
    return Build(*layout, *chosen, n, id, levelType, static_cast<int>(layout->points.size()) / 8, random);
  }
  throw std::runtime_error("no irregular donut level could be made for level " + std::to_string(n));
}

GeneralLevel DonutLevelMaker::Build(const DonutLayout& layout, const std::vector<const Word*>& words, int n,
                                    const std::string& id, int levelType, int fixedCount, Random& random) {
  GeneralLevel level;
  level.LevelId = id;
  level.LevelNumber = n;
  level.LevelType = levelType;
  level.Lang = lexicon_.language == Language::Persian ? 0 : 1;
  level.CharList.resize(layout.points.size());
  // Numbered by the patterns recorded so far: the first gets 0 and a name ending in "-1".
  Pattern pattern{static_cast<int>(patterns_.size()), layout.name + "-" + std::to_string(patterns_.size() + 1),
                  static_cast<int>(words.size()), {}, {}};
  for (size_t w = 0; w < words.size(); ++w) {
    std::vector<int> positions;
    for (size_t i = 0; i < layout.paths[w].size(); ++i) {
      // A shared tile is written once per word, with the same letter each time because Assign
      // matched them. Positions in the answers count from 1.
      level.CharList[layout.paths[w][i]] = words[w]->letters[i];
      positions.push_back(layout.paths[w][i] + 1);
    }
    level.Answers.push_back(words[w]->text);
    // Words from the filler's own list have a meaning here, since FourLetterWords filtered by the
    // same flag; at() throws for a word without one.
    if (meaningful_) level.Hints.push_back(lexicon_.meanings.at(words[w]->text));
    level.AnswersIndex.push_back(JoinPositions(positions));
  }
  for (const auto& point : layout.points) level.CellNumbers.push_back(DonutCell(point));
  // These indexes count from 0, unlike the answer positions; with nothing to fix, the list holds a
  // single -1 instead of being empty.
  level.FixedLettersIndex = fixedCount > 0 ? PickPositions(fixedCount, static_cast<int>(layout.points.size()), random) : std::vector{-1};
  auto faults = CheckGeneralLevel(level, GridKind::Donut, lexicon_.language, meaningful_);
  // A fault here ends the run instead of causing a retry, as neither calling loop catches it. The
  // pattern is stored only after this point.
  if (!faults.empty()) throw std::logic_error("donut level " + id + " is unsound: " + faults.front());
  pattern.AnswersIndex = level.AnswersIndex;
  pattern.DonutCellNumbers = level.CellNumbers;
  patterns_.push_back(std::move(pattern));
  return level;
}

// --- bonza ----------------------------------------------------------------------------------

GeneralLevel BonzaLevelMaker::Make(int n, const std::string& id, Random& random) {
  const int wordCount = n < 50 ? 3 : n < 120 ? 4 : n < 170 ? 5 : 6;
  for (int attempt = 0; attempt < 60; ++attempt) {
    // Neighbouring levels start seven themes apart and each retry moves on by one: with 10 themes,
    // level 3 tries theme 1, then 2. The list must not be empty, as its size is the divisor.
    const Theme& theme = lexicon_.themes[(n * 7 + attempt) % lexicon_.themes.size()];
    std::vector<const Word*> pool;
    for (const Word& word : theme.words)
      if (wordUses_[&word] < kMostAskedGrid) pool.push_back(&word);
    if (static_cast<int>(pool.size()) < wordCount) continue;
    random.Shuffle(pool);
    // LayOutFromPool takes words in pool order, so this puts the least used ones first in line.
    std::stable_sort(pool.begin(), pool.end(), [&](const Word* a, const Word* b) { return wordUses_[a] < wordUses_[b]; });
    const auto taken = LayOutFromPool(pool, wordCount, kBonzaGrid, random);
    if (static_cast<int>(taken.size()) < wordCount) continue;
    std::vector<Placement> placements;
    std::vector<const Word*> words;
    for (const auto& [index, placement] : taken) words.push_back(pool[index]), placements.push_back(placement);
    // From here pool[w] belongs to placements[w]; the indexes in `taken` refer to the old pool.
    pool = words;

    GeneralLevel level;
    level.LevelId = id;
    level.LevelNumber = n;
    level.LevelType = 2;
    level.Lang = lexicon_.language == Language::Persian ? 0 : 1;
    level.Question = theme.question;
    level.FixedLettersIndex = {-1};
    std::map<int, int> positionOfCell;
    for (size_t w = 0; w < pool.size(); ++w) {
      std::vector<int> positions;
      for (int i = 0; i < pool[w]->Length(); ++i) {
        const int cell = CellNumber(placements[w], i, kBonzaGrid.columns, lexicon_.language);
        // A new cell gets the next position, a crossing cell keeps the one it has. If a second
        // four-letter word crosses the first one's third letter with its own second, the lists are
        // 1,2,3,4 and 5,3,6,7.
        auto [it, added] = positionOfCell.try_emplace(cell, static_cast<int>(level.CharList.size()) + 1);
        if (added) level.CharList.push_back(pool[w]->letters[i]), level.CellNumbers.push_back(cell);
        positions.push_back(it->second);
      }
      level.Answers.push_back(pool[w]->text);
      level.AnswersIndex.push_back(JoinPositions(positions));
    }
    // A level with faults is dropped and the next theme tried; use counts rise only after the
    // check passes.
    if (!CheckGeneralLevel(level, GridKind::Bonza, lexicon_.language, false).empty()) continue;
    for (const Word* word : pool) ++wordUses_[word];
    return level;
  }
  throw std::runtime_error("no bonza level could be made for level " + std::to_string(n));
}

}  // namespace content
