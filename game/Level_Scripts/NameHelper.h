// The names the player reads in level select: sections (modes) and seasons.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tarvix {

// 0..3 the Persian sections (pastry, jam, candy, snack), 4..7 their English names, 8 and 9 the story.
extern const std::array<std::string, 10> modeNames;

extern const std::vector<std::string> donut1FaSeasons;  // 156 names
extern const std::vector<std::string> cookieFaSeasons;  // 36 names
extern const std::vector<std::string> bonzaFaSeasons;   // 10 names
extern const std::vector<std::string> jellyFaSeasons;   // the story's pages 1 to 10
extern const std::vector<std::string> unnamedSeasons;   // every other list: one empty name

}  // namespace tarvix
