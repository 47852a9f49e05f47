// Parsing a record kept as JSON text in a preference store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/record.h"
#include "engine/util/debug_log.h"

namespace tarvix {

// The record, or nullopt when the text does not parse. The failure is logged by record name and
// error number only: the texts hold the account password and token, and the parser's own message
// quotes the input around the fault.
template <class Record>
std::optional<Record> ParseStoredRecord(std::string_view text, std::string_view recordName) {
  try {
    return engine::Json::parse(text).get<Record>();
  } catch (const nlohmann::json::exception& error) {
    engine::DebugLog(std::string(recordName) + ": the stored record does not parse (JSON error " + std::to_string(error.id) + ")");
    return std::nullopt;
  }
}

}  // namespace tarvix
