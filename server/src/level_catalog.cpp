/*
 * Reads the level file once into a vector, refuses it at the first fault, and from then on hands
 * out pointers into that vector. Load does its checks before it builds the catalog, so lookups and
 * picks on a loaded catalog meet at least one level and no repeated id. The pointers are good only
 * as long as the catalog that gave them.
 */
#include "server/src/level_catalog.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tarvix::server {

LevelCatalog LevelCatalog::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the online levels " + path);
  std::stringstream text;
  text << file.rdbuf();
  std::vector<CookieLevel> levels;
  try {
    levels = engine::Json::parse(text.str()).get<std::vector<CookieLevel>>();
  } catch (const engine::Json::exception& error) {
    throw std::runtime_error(path + " is not an array of word-connect levels: " + error.what());
  }
  std::set<std::string> ids;
  for (size_t i = 0; i < levels.size(); ++i) {
    const CookieLevel& level = levels[i];
    if (level.LevelId.empty() || level.Letters.empty() || level.DummyAnswers.empty())
      throw std::runtime_error(path + ": level " + std::to_string(i) + " lacks an id, letters or words");
    if (!ids.insert(level.LevelId).second) throw std::runtime_error(path + ": level id " + level.LevelId + " repeats");
  }
  if (levels.empty()) throw std::runtime_error(path + " holds no levels");
  return LevelCatalog(std::move(levels));
}

LevelCatalog::LevelCatalog(std::vector<CookieLevel> levels) : levels_(std::move(levels)) {}

const CookieLevel* LevelCatalog::Find(const std::string& levelId) const {
  auto found = std::find_if(levels_.begin(), levels_.end(), [&](const CookieLevel& l) { return l.LevelId == levelId; });
  return found == levels_.end() ? nullptr : &*found;
}

std::vector<const CookieLevel*> LevelCatalog::Pick(int count, const RandomBelowFn& random) const {
  std::vector<const CookieLevel*> all;
  for (const auto& level : levels_) all.push_back(&level);
  // A count below 1 becomes 1 and one above the catalog's size is cut: with 3 levels, a count of 5
  // gives 3.
  const size_t wanted = std::min(all.size(), static_cast<size_t>(std::max(1, count)));
  // Partial shuffle: slot i swaps with a random slot from i to the end, so no level is picked
  // twice.
  for (size_t i = 0; i < wanted; ++i) std::swap(all[i], all[i + random(static_cast<uint32_t>(all.size() - i))]);
  all.resize(wanted);
  return all;
}

}  // namespace tarvix::server
