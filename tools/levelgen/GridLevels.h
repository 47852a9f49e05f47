// Grid levels: donut levels of four-letter words on regular or irregular layouts, and bonza
// levels of themed words crossing on the 9 x 9 board.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Level_Scripts/GeneralLevel.h"
#include "Level_Scripts/Pattern.h"
#include "tools/levelgen/DonutLayouts.h"
#include "tools/levelgen/Lexicon.h"
#include "tools/levelgen/Random.h"

namespace content {

// How often each word has been asked for in one catalogue file.
using WordUses = std::map<const Word*, int>;

// Chooses words that agree wherever paths share a tile, the least used words first and none
// more often than a catalogue allows.
class WordFiller {
 public:
  WordFiller(std::vector<const Word*> words, WordUses& uses) : words_(std::move(words)), uses_(uses) {}
  // One word per path (`forced` may name some by path index); nullopt when none fit.
  std::optional<std::vector<const Word*>> Fill(const std::vector<std::vector<int>>& paths, int pointCount,
                                               const std::map<int, const Word*>& forced, Random& random);

 private:
  bool Assign(size_t path, const std::vector<std::vector<int>>& paths, std::vector<int>& letters,
              std::vector<const Word*>& chosen, const std::map<int, const Word*>& forced, const std::vector<const Word*>& order);
  std::vector<const Word*> words_;
  WordUses& uses_;
  int steps_ = 0;
};

class DonutLevelMaker {
 public:
  // `meaningful` levels (the first variant) draw their words from those with a meaning;
  // makers whose levels share a file share `uses`.
  DonutLevelMaker(const Lexicon& lexicon, bool meaningful, WordUses& uses);
  GeneralLevel MakeRegular(int levelNumber, const std::string& id, int levelType, Random& random);
  GeneralLevel MakeIrregular(int levelNumber, const std::string& id, int levelType, int words, Random& random);
  const std::vector<Pattern>& Patterns() const { return patterns_; }  // the layout of every level made

 private:
  GeneralLevel Build(const DonutLayout& layout, const std::vector<const Word*>& words, int levelNumber, const std::string& id,
                     int levelType, int fixedCount, Random& random);
  const Lexicon& lexicon_;
  bool meaningful_;
  WordFiller filler_;
  std::vector<Pattern> patterns_;
};

// The regular shape the difficulty curve picks for a first-variant level.
std::string RegularShapeFor(int levelNumber, Random& random);

class BonzaLevelMaker {
 public:
  explicit BonzaLevelMaker(const Lexicon& lexicon) : lexicon_(lexicon) {}
  GeneralLevel Make(int levelNumber, const std::string& id, Random& random);

 private:
  const Lexicon& lexicon_;
  WordUses wordUses_;
};

}  // namespace content
