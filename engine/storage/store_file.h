// The file behind a preference store: one JSON text, replaced atomically on every change. A store
// that finds part of it unreadable marks it: the file as it was is copied to "<file>.unreadable"
// and the next change rewrites it whole, even when the value set is already held.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/json/record.h"

namespace engine {

class StoreFile {
 public:
  StoreFile(std::filesystem::path path, std::string_view storeName);  // storeName starts its log lines

  // The stored JSON; null when there is no file, discarded when it is not JSON.
  Json Read() const;
  void MarkUnreadable(std::string_view what);  // logs `what`, keeps a copy once, rewrites on the next change
  bool NeedsRewrite() const { return needsRewrite_; }

  bool Write(const Json& stored);  // false (and logged) when the file could not be replaced
  bool Delete();                   // false (and logged) when the file could not be removed

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::string storeName_;
  bool needsRewrite_ = false;
  bool copyKept_ = false;
};

}  // namespace engine
