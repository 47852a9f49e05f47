#include "engine/storage/plain_preferences.h"

#include <limits>

#include "engine/json/record.h"
#include "engine/util/debug_log.h"
#include "engine/util/file_io.h"

namespace engine {
namespace {

std::optional<int> AsInt(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

PlainPreferences::PlainPreferences(std::filesystem::path file) : file_(std::move(file)) {
  Load();
  if (needsRewrite_) KeepUnreadableCopy(file_);
}

void PlainPreferences::Load() {
  if (!std::filesystem::exists(file_)) return;
  auto text = ReadWholeFile(file_);
  Json stored = text ? Json::parse(text.value(), nullptr, /*allow_exceptions=*/false) : Json();
  if (!stored.is_object()) {
    DebugLog("Preferences: " + file_.string() + " is unreadable; it reads as empty until the next change");
    needsRewrite_ = true;
    return;
  }
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    if (auto number = AsInt(it.value())) values_.emplace(it.key(), *number);
    else if (it.value().is_string()) values_.emplace(it.key(), it.value().get<std::string>());
    else {
      DebugLog("Preferences: the stored value of \"" + it.key() + "\" is malformed and reads as missing");
      needsRewrite_ = true;
    }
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
  if (it != values_.end() && it->second == value && !needsRewrite_) return true;  // already on disk
  values_.insert_or_assign(std::string(key), std::move(value));
  return WriteLocked();
}

bool PlainPreferences::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  std::error_code error;
  std::filesystem::remove(file_, error);
  if (error) DebugLog("Preferences: cannot delete " + file_.string() + ": " + error.message());
  needsRewrite_ = static_cast<bool>(error);
  return !error;
}

bool PlainPreferences::WriteLocked() {
  Json stored = Json::object();
  for (const auto& [key, value] : values_) std::visit([&](const auto& v) { stored[key] = v; }, value);
  std::string error = WriteFileAtomically(file_, stored.dump(-1, ' ', false, Json::error_handler_t::replace));
  if (!error.empty()) DebugLog("Preferences: the change was not saved: " + error);
  needsRewrite_ = !error.empty();
  return error.empty();
}

}  // namespace engine
