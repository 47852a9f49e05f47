// The online match levels: a JSON array of CookieLevel records, checked when the server starts.
#pragma once

#include <string>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"
#include "server/src/match_rules.h"

namespace tarvix::server {

class LevelCatalog {
 public:
  // Throws std::runtime_error naming the file and the fault: unreadable, not an array of
  // levels, empty, a level without id, letters or words, or a repeated id.
  static LevelCatalog Load(const std::string& path);
  explicit LevelCatalog(std::vector<CookieLevel> levels);

  const CookieLevel* Find(const std::string& levelId) const;  // or nullptr
  std::vector<const CookieLevel*> Pick(int count, const RandomBelowFn& random) const;  // distinct, random order
  size_t size() const { return levels_.size(); }

 private:
  std::vector<CookieLevel> levels_;
};

}  // namespace tarvix::server
