/*
 * Keeps every preference in a map in memory, with the file as its stored copy. The constructor
 * fills the map once through Load; after that the getters answer from the map alone, while Set and
 * DeleteAll change the map first and then pass the result to file_. The mutex guards the map, so
 * calls from several threads see whole changes.
 */
#include "engine/storage/plain_preferences.h"

#include <limits>

#include "engine/json/record.h"

namespace engine {
namespace {

// Reads 64 bits first, so a number too big for int is refused, not cut short: 3000000000 gives
// nullopt, and so does 3.0, which JSON holds as a float.
std::optional<int> AsInt(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

PlainPreferences::PlainPreferences(std::filesystem::path file) : file_(std::move(file), "Preferences") { Load(); }

void PlainPreferences::Load() {
  Json stored = file_.Read();
  if (stored.is_null()) return;
  // Text that is not JSON arrives here as a discarded value, and valid JSON such as an array ends
  // here too.
  if (!stored.is_object()) {
    file_.MarkUnreadable(file_.path().string() + " is unreadable; it reads as empty until the next change");
    return;
  }
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    if (auto number = AsInt(it.value())) values_.emplace(it.key(), *number);
    else if (it.value().is_string()) values_.emplace(it.key(), it.value().get<std::string>());
    else file_.MarkUnreadable("the stored value of \"" + it.key() + "\" is malformed and reads as missing");
  }
}

int PlainPreferences::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : defaultValue;
}

std::string PlainPreferences::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<std::string>(it->second)) return std::get<std::string>(it->second);
  return std::string(defaultValue);
}

bool PlainPreferences::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.contains(key);
}

bool PlainPreferences::SetInt(std::string_view key, int value) { return Set(key, value); }

bool PlainPreferences::SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }

bool PlainPreferences::Set(std::string_view key, Value value) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  // The variant compares type as well as value, so the string "5" over the integer 5 is a change.
  // NeedsRewrite lets an equal value through when the file on disk is damaged or its last write
  // failed.
  if (it != values_.end() && it->second == value && !file_.NeedsRewrite()) return true;  // already on disk
  values_.insert_or_assign(std::string(key), std::move(value));
  return WriteLocked();
}

bool PlainPreferences::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  return file_.Delete();
}

// Expects the caller to hold mutex_: contents are then handed over in the order the map changed,
// and an older state cannot overwrite a newer one.
bool PlainPreferences::WriteLocked() {
  Json stored = Json::object();
  for (const auto& entry : values_) std::visit([&](const auto& v) { stored[entry.first] = v; }, entry.second);
  return file_.Write(std::move(stored));
}

}  // namespace engine
