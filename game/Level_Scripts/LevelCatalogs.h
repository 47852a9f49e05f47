// Reading level catalogs (one JSON array of records per file) and finding a level by number.
#pragma once

#include <string_view>
#include <vector>

#include "Level_Scripts/GeneralLevel.h"
#include "Level_Scripts/JellyLevel.h"
#include "Level_Scripts/Pattern.h"
#include "WebService_Scripts/Models/CookieLevel.h"
#include "engine/util/outcome.h"

namespace tarvix {

// The level-select counters: the size of the last file of each mode and language read, so that
// reading one language's catalog never changes the count of the other's.
struct LevelSelectCounts {
  static inline int donut1FaLevelcount = 0;
  static inline int donut2FaLevelcount = 0;
  static inline int bonzaFaLevelcount = 0;
  static inline int cookieFaLevelcount = 0;
  static inline int jellyFaLevelcount = 0;
  static inline int donut1EnLevelcount = 0;
  static inline int donut2EnLevelcount = 0;
  static inline int bonzaEnLevelcount = 0;
  static inline int cookieEnLevelcount = 0;
};

// Every space removed from the words of a level, as levels are played.
void RemoveSpaces(GeneralLevel& level);  // Answers
void RemoveSpaces(CookieLevel& level);   // Answers, KeyAnswers, DummyAnswers

// Parses a catalog text; a text that is not an array of such records is an error naming the
// entry at fault. Words are cleaned with RemoveSpaces.
template <class Level>
engine::Outcome<std::vector<Level>> ParseCatalog(std::string_view text);

// Reads the packaged resource `name` ("Levels/cookie-levels-fa") as a catalog. A missing or
// malformed file is logged and gives an empty catalog.
template <class Level>
std::vector<Level> LoadCatalog(std::string_view name);

// The level whose LevelNumber is `levelNumber`, or else the next existing number above it (the
// first such entry in file order); nullptr when no level has that number or a larger one.
// For GeneralLevel, CookieLevel and JellyLevel.
template <class Level>
const Level* FindLevel(const std::vector<Level>& catalog, int levelNumber);

}  // namespace tarvix
