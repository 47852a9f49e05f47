// Analytics: named custom events with named parameters. Each event is appended as one JSON line
// ({"time":..., "event":..., "parameters":{...}}) to the analytics file and echoed to the debug log.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/record.h"

namespace engine {

using AnalyticsParameters = std::vector<std::pair<std::string, Json>>;

void LogCustomEvent(std::string_view name, const AnalyticsParameters& parameters = {});
std::filesystem::path AnalyticsFile();                 // DataFolder()/analytics.jsonl unless set
void SetAnalyticsFile(std::filesystem::path file);     // empty: back to the default

}  // namespace engine
