// The plain preference store: keys to integers or strings, kept as one JSON file that is
// rewritten atomically (temporary file, fsync, rename) after every change. What cannot be read is
// reported in the debug log and reads as missing; the file is kept as "<file>.unreadable" and the
// next change rewrites it whole.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/store_file.h"

namespace engine {

class PlainPreferences {
 public:
  explicit PlainPreferences(std::filesystem::path file);  // loads the file if there is one

  int GetInt(std::string_view key, int defaultValue = 0) const;        // default when missing or a string
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;  // default when missing or an integer
  bool HasKey(std::string_view key) const;
  // Setting the value a key already holds writes nothing. The file is written on a thread of its
  // own (see StoreFile); false when the previous write of the file failed (it was logged).
  bool SetInt(std::string_view key, int value);
  bool SetString(std::string_view key, std::string_view value);
  void Flush() { file_.Flush(); }  // returns once every change is on disk
  bool DeleteAll();                                                    // every key, and the file

  const std::filesystem::path& File() const { return file_.path(); }

 private:
  using Value = std::variant<int, std::string>;
  void Load();
  bool Set(std::string_view key, Value value);
  bool WriteLocked();

  StoreFile file_;
  mutable std::mutex mutex_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
