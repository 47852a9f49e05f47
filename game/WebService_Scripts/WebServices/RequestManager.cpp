#include "WebService_Scripts/WebServices/RequestManager.h"

#include <algorithm>
#include <cctype>

#include "Helper_Scripts/GameManager.h"
#include "engine/storage/preferences.h"
#include "engine/util/device.h"
#include "engine/util/settings.h"

namespace tarvix {

std::optional<WebServiceRepository> RequestManager::GetWebService(WebServiceName webService) {
  for (const auto& row : WebServiceRepository::WebServicesUrls())
    if (row.webServiceName == webService) return row;
  return std::nullopt;
}

// A missing member, null, a number or any other type counts as no error; "True" is lowered to
// "true" and counts as one.
bool RequestManager::HasError(const engine::Json& resultJson) {
  const engine::Json* value = engine::json_detail::FindMember(resultJson, "HasError");
  if (value == nullptr) return false;
  if (value->is_boolean()) return value->get<bool>();
  if (!value->is_string()) return false;
  std::string text = value->get<std::string>();
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text == "true";
}

// Returns the stored string itself, so an assignment through it changes the requests sent
// afterwards.
std::string& RequestManager::trustedCaFile() {
  static std::string file = engine::Settings::Get("serverCa");
  return file;
}

double& RequestManager::timeoutSeconds() {
  static double seconds = kTimeoutSeconds;
  return seconds;
}

double RequestManager::CurrentVersion() { return WidenedVersion(engine::kAppVersion); }

// Before a GameManager exists the token comes from the saved record.
std::optional<std::string> RequestManager::CurrentUserToken() {
  if (tarvix::GameManager::instance != nullptr) return tarvix::GameManager::instance->playerExtra.UserToken;
  return tarvix::PlayerExtra::Load().UserToken;
}

void RequestManager::Send(const std::string& url, std::string body, OnRequestFinished onRequestFinished) {
  // What the server is told of (coins spent, a match, levels played) is on disk here first, so a
  // device that dies after the server has acknowledged it does not come back with less.
  engine::Preferences::Flush();
  engine::HttpRequest request;
  request.url = url;
  request.body = body;
  // No cache on the way: every answer comes from the server itself.
  request.headers = {{"Content-Type", "application/json"}, {"Cache-Control", "no-cache, no-store"}, {"Pragma", "no-cache"}};
  request.timeoutSeconds = timeoutSeconds();
  request.caFile = trustedCaFile();
  WebRequest sent{url, std::move(body)};
  engine::PostAsync(std::move(request), [sent = std::move(sent), done = std::move(onRequestFinished)](
                                            std::optional<engine::HttpResponse> response) { done(sent, response); });
}

}  // namespace tarvix
