// Reading a server answer into its record, the same way for every operation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "WebService_Scripts/WebServices/RequestManager.h"
#include "engine/net/http_client.h"
#include "engine/util/debug_log.h"

namespace tarvix {

// A record from an answer that came, with a 2xx status, as an object of the record's shape; none
// for anything else (no answer, a refused status, a body that is not the record), so a broken
// answer is handled like a lost connection and changes nothing. `what` names the operation in
// the log.
template <class Result>
std::optional<Result> ReadAnswer(const std::optional<engine::HttpResponse>& response, std::string_view what) {
  if (!response || !response->IsSuccess()) return std::nullopt;
  try {
    const engine::Json json = engine::Json::parse(response->body);
    Result result = json.get<Result>();
    result.HasError = RequestManager::HasError(json);
    return result;
  } catch (const engine::Json::exception& error) {
    engine::DebugLog(std::string(what) + ": the server's answer could not be read: " + error.what());
    return std::nullopt;
  }
}

// The same, and only when the server accepted the request (HasError false).
template <class Result>
std::optional<Result> AcceptedAnswer(const std::optional<engine::HttpResponse>& response, std::string_view what) {
  std::optional<Result> answer = ReadAnswer<Result>(response, what);
  if (answer && answer->HasError) return std::nullopt;
  return answer;
}

}  // namespace tarvix
