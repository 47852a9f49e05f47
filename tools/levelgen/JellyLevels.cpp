/*
 * Makes a jelly level from three or four key words of one length, whose letters are gathered
 * column by column, and then lists the other dictionary words those columns can spell. Use counts
 * kept between calls put the least used words first, so a level depends on those made before it.
 */
#include "tools/levelgen/JellyLevels.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "tools/checkcontent/ContentCheck.h"

namespace content {

JellyLevel JellyLevelMaker::Make(int n, const std::string& id, Random& random) {
  // Columns cycle through 3, 4 and 5: n = 7 gives 3 + 1 = 4 columns and so 4 key words.
  const int columns = 3 + n % 3;
  const int keyCount = columns == 3 ? 3 : 4;
  std::vector<const Word*> pool;
  for (const Word& word : lexicon_.common)
    if (word.Length() == columns) pool.push_back(&word);
  random.Shuffle(pool);
  std::stable_sort(pool.begin(), pool.end(), [&](const Word* a, const Word* b) { return wordUses_[a->text] < wordUses_[b->text]; });
  // Must come before the resize, which would pad a short pool with null pointers.
  if (static_cast<int>(pool.size()) < keyCount) throw std::runtime_error("too few words of " + std::to_string(columns) + " letters for jelly");
  pool.resize(keyCount);

  JellyLevel level;
  level.LevelId = id;
  level.LevelNumber = n;
  level.Lang = lexicon_.language == Language::Persian ? 0 : 1;
  level.CharLists.resize(columns);
  std::vector<std::set<std::string>> letters(columns);
  for (const Word* word : pool) {
    level.KeyAnswers.push_back(word->text);
    ++wordUses_[word->text];
    // A letter enters a column once, however many key words share it: "cat" and "car" give c, then
    // a, then t and r.
    for (int c = 0; c < columns; ++c)
      if (letters[c].insert(word->letters[c]).second) level.CharLists[c].push_back(word->letters[c]);
  }
  // Any word the columns can line up is accepted, so no real word is refused.
  for (const Word& word : lexicon_.full) {
    if (word.Length() != columns || std::find(level.KeyAnswers.begin(), level.KeyAnswers.end(), word.text) != level.KeyAnswers.end())
      continue;
    bool lines = true;
    // Keys "cat" and "dog" also line up "cot", which takes one letter from each column.
    for (int c = 0; c < columns && lines; ++c) lines = letters[c].contains(word.letters[c]);
    if (lines) level.DummyAnswers.push_back(word.text);
  }
  auto faults = CheckJellyLevel(level);
  if (!faults.empty()) throw std::logic_error("jelly level " + id + " is unsound: " + faults.front());
  return level;
}

}  // namespace content
