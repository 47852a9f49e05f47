/*
 * Looks a setting up in the environment on each call and otherwise in settings.json, which is
 * parsed once and cached under a mutex until Reload. A missing or malformed file is cached as an
 * empty object, so it is logged once, not on every lookup.
 */
#include "engine/util/settings.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/json/record.h"
#include "engine/util/content.h"
#include "engine/util/debug_log.h"
#include "engine/util/file_io.h"

namespace engine {
namespace {

std::mutex settingsMutex;
std::optional<Json> loadedSettings;

Json ReadSettingsFile() {
  auto file = ContentPath("settings.json");
  auto text = ReadWholeFile(file);
  if (!text) {
    DebugLog("Settings: " + text.error());
    return Json::object();
  }
  Json parsed = Json::parse(text.value(), nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) {
    DebugLog("Settings: " + file.string() + " is not a JSON object; using no settings");
    return Json::object();
  }
  return parsed;
}

}  // namespace

std::string Settings::Get(std::string_view name) {
  // A variable that is set but empty also wins, so it can blank a value from the file.
  if (const char* value = std::getenv(EnvironmentName(name).c_str()); value != nullptr) return value;
  std::lock_guard lock(settingsMutex);
  if (!loadedSettings) loadedSettings = ReadSettingsFile();
  const Json* value = json_detail::FindMember(*loadedSettings, name);
  // Numbers, booleans and other non-strings read as empty.
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

std::string Settings::EnvironmentName(std::string_view name) {
  std::string result = "TARVIX_";
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    // A capital starts a word only after a character that is not a capital: adURL gives AD_URL,
    // not AD_U_R_L.
    bool wordStart = std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(name[i - 1]));
    if (wordStart) result += '_';
    result += static_cast<char>(std::toupper(c));
  }
  return result;
}

void Settings::Reload() {
  std::lock_guard lock(settingsMutex);
  // The next Get that no environment variable answers reads the file again.
  loadedSettings.reset();
}

}  // namespace engine
