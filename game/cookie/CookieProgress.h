// The word-connect mode's stored progress: the frontier level's revealed cells, the words found
// in the mode and the extra words counted into the cup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Helper_Scripts/PreferenceKeys.h"

namespace tarvix::cookie_progress {

// `saved` with `cellNumber` appended after a "," unless it is already listed.
std::string AppendDiscoveredCell(std::string_view saved, int cellNumber);
// The cells of a "savedDiscovered" text; an entry that is not a number is skipped and logged.
std::vector<int> ParseDiscoveredCells(std::string_view saved);

// A JSON list of words in the secure store; a missing or broken value reads as empty (logged).
std::vector<std::string> LoadWordList(const SecureKey<std::string_view>& key);
void SaveWordList(const SecureKey<std::string_view>& key, const std::vector<std::string>& words);

}  // namespace tarvix::cookie_progress
