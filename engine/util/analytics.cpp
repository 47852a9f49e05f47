/*
 * Turns an event into one compact JSON line, echoes its name and parameters to the debug log, then
 * appends the line to the chosen or default file. One mutex guards both the chosen path and the
 * append, so lines from several threads do not mix.
 */
#include "engine/util/analytics.h"

#include <fstream>
#include <mutex>

#include "engine/util/data_folder.h"
#include "engine/util/date_time.h"
#include "engine/util/debug_log.h"

namespace engine {
namespace {

std::mutex analyticsMutex;
std::filesystem::path chosenFile;

}  // namespace

std::filesystem::path AnalyticsFile() {
  std::lock_guard lock(analyticsMutex);
  return chosenFile.empty() ? DataFolder() / "analytics.jsonl" : chosenFile;
}

void SetAnalyticsFile(std::filesystem::path file) {
  std::lock_guard lock(analyticsMutex);
  chosenFile = std::move(file);
}

void LogCustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
  Json fields = Json::object();
  // A repeated key keeps its last value.
  for (const auto& [key, value] : parameters) fields[key] = value;
  Json event = {{"time", DateTime::Now().ToIso8601()}, {"event", name}, {"parameters", fields}};
  // The replace handler swaps invalid UTF-8 for U+FFFD, where the default one would throw.
  std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace);
  DebugLog("Analytics: " + std::string(name) + " " + fields.dump(-1, ' ', false, Json::error_handler_t::replace));
  // Must come before the lock: AnalyticsFile takes the same non-recursive mutex and would
  // deadlock.
  auto file = AnalyticsFile();
  std::lock_guard lock(analyticsMutex);
  std::ofstream out(file, std::ios::app);
  out << line << '\n';
  if (!out) DebugLog("Analytics: cannot append to " + file.string());
}

}  // namespace engine
