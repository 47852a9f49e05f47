// Proves the shipped content well-formed: every level file parses into its records, ids and
// numbers are in order, and every level agrees with itself and can be solved.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Level_Scripts/GeneralLevel.h"
#include "Level_Scripts/JellyLevel.h"
#include "Level_Scripts/Pattern.h"
#include "WebService_Scripts/Models/CookieLevel.h"
#include "tools/levelgen/Language.h"

namespace content {

struct Fault {
  std::string file;    // file name, such as "cookie-levels-fa.json"
  std::string where;   // "level 12 (f04-0013)", or empty for the file as a whole
  std::string reason;
};
std::string Describe(const Fault& fault);  // "file: where: reason", the line checkcontent prints

// The two grid families differ in numbering and in which letters start given.
enum class GridKind { Donut, Bonza };

// Which words a word-connect level lists as extra words. A match level lists every word it
// accepts there, crossword words included, because a match scores only those.
enum class ExtraWords { OffTheCrossword, EveryWord };

// Each returns the reasons one record is wrong; empty when it is sound.
std::vector<std::string> CheckCookieLevel(const tarvix::CookieLevel& level, Language language,
                                          ExtraWords extras = ExtraWords::OffTheCrossword);
std::vector<std::string> CheckGeneralLevel(const GeneralLevel& level, GridKind kind, Language language, bool needsHints);
std::vector<std::string> CheckJellyLevel(const JellyLevel& level);
std::vector<std::string> CheckPattern(const Pattern& pattern);

struct WordPolicies;

// Checks one file, choosing its rules by its name (the level files and "StoryJson.json");
// with word policies it also checks every word against the word lists.
std::vector<Fault> CheckFile(const std::filesystem::path& path, const WordPolicies* words = nullptr);
// Checks every level file that the game names under contentDir/Levels and the story file
// against the word lists of contentDir/words; a missing file is a fault.
std::vector<Fault> CheckContent(const std::filesystem::path& contentDir);

// The zero-based positions a bonza level starts with, by the game's rule.
std::vector<int> BonzaGivenPositions(int levelNumber, int answerCount, int letterCount);

}  // namespace content
