/*
 * Converts the mode's progress to and from stored text: revealed cells as numbers joined by
 * commas, word lists as JSON kept through Prefs. Unreadable cell entries are dropped one by one,
 * while an unreadable word list is given up whole.
 */
#include "cookie/CookieProgress.h"

#include "Helper_Scripts/Prefs.h"
#include "cookie/WordText.h"
#include "engine/json/record.h"
#include "engine/util/debug_log.h"

namespace tarvix::cookie_progress {

namespace {

// "3,,7" gives "3", an empty entry and "7"; a comma at the end adds nothing, and empty text gives
// no entries.
std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> entries;
  while (!text.empty()) {
    size_t comma = text.find(',');
    entries.emplace_back(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return entries;
}

}  // namespace

std::string AppendDiscoveredCell(std::string_view saved, int cellNumber) {
  std::string cell = std::to_string(cellNumber);
  // Compares whole entries, so adding 7 to "17,3" gives "17,3,7" although "17" contains that
  // digit.
  if (Contains(SplitAtCommas(saved), cell)) return std::string(saved);
  return saved.empty() ? cell : std::string(saved) + "," + cell;
}

std::vector<int> ParseDiscoveredCells(std::string_view saved) {
  std::vector<int> cells;
  for (const std::string& entry : SplitAtCommas(saved)) {
    try {
      // at() throws when the entry yields no number, which sends that case to the same catch.
      cells.push_back(SplitCellNumbers(entry).at(0));
    } catch (const std::exception&) {
      engine::DebugLog("savedDiscovered: skipping \"" + entry + "\"");
    }
  }
  return cells;
}

std::vector<std::string> LoadWordList(const SecureKey<std::string_view>& key) {
  std::string text = Prefs::Get(key);
  if (text.empty()) return {};
  try {
    return engine::Json::parse(text).get<std::vector<std::string>>();
  } catch (const engine::Json::exception&) {
    engine::DebugLog(std::string(key.name) + " is not a list of words; starting empty");
    return {};
  }
}

void SaveWordList(const SecureKey<std::string_view>& key, const std::vector<std::string>& words) {
  Prefs::Set(key, engine::Json(words).dump());
}

}  // namespace tarvix::cookie_progress
