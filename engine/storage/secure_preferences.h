// The tamper-resistant preference store: keys to booleans, integers or strings. Every value is
// sealed with AES-256-GCM under a key derived (HKDF-SHA256) from a key setting and the device id,
// bound to its key name and type, so an edited, swapped or moved value fails to open. The file is
// one JSON object rewritten atomically after every change. A value that fails to open is reported in
// the debug log (without its content) and reads as missing; the file as it was is copied to
// "<file>.unreadable" before the next change drops it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/store_file.h"

namespace engine {

class SecurePreferences {
 public:
  SecurePreferences(std::filesystem::path file, std::string_view keyMaterial, std::string_view deviceId);

  bool GetBool(std::string_view key, bool defaultValue = false) const;   // default when missing, broken or of another type
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  // Setting the value a key already holds writes nothing. The file is written on a thread of its
  // own (see StoreFile); false when the previous write of the file failed (it was logged).
  bool SetBool(std::string_view key, bool value);
  bool SetInt(std::string_view key, int value);
  bool SetString(std::string_view key, std::string_view value);
  void Flush() { file_.Flush(); }  // returns once every change is on disk
  bool DeleteAll();                                                      // every key, and the file

  const std::filesystem::path& File() const { return file_.path(); }

 private:
  using Value = std::variant<bool, int, std::string>;
  struct Entry {
    Value value;
    std::string sealed;  // the stored text of the value, kept so unchanged entries are not re-sealed
  };
  void Load();
  bool Set(std::string_view key, Value value);
  bool WriteLocked();

  StoreFile file_;
  std::array<std::uint8_t, 32> key_{};
  mutable std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
