// Sends one request record to one operation and hands the answer to a callback on the main
// thread. Records that derive from BaseInput get the current version and user token.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "WebService_Scripts/Models/Input/BaseInput.h"
#include "WebService_Scripts/WebServices/WebServiceRepository.h"
#include "engine/json/record.h"
#include "engine/net/http_client.h"

namespace tarvix {

struct WebRequest {
  std::string Url;
  std::string Body;  // the compact JSON sent
};

// The response is absent when there was none: no connection, a time-out, a refused certificate.
using OnRequestFinished = std::function<void(const WebRequest& request, const std::optional<engine::HttpResponse>& response)>;

class RequestManager {
 public:
  static constexpr double kTimeoutSeconds = 10;

  static std::optional<WebServiceRepository> GetWebService(WebServiceName webService);

  template <class Input>
  static void SendRequest(Input input, const WebServiceRepository& webService, OnRequestFinished onRequestFinished) {
    if constexpr (std::is_base_of_v<BaseInput, Input>) {
      input.Version = CurrentVersion();
      input.UserToken = CurrentUserToken();
    }
    const engine::Json json = input;
    Send(webService.Url, json.dump(), std::move(onRequestFinished));
  }

  // The answer's "HasError" as a boolean, from JSON true/false or their text in any case.
  static bool HasError(const engine::Json& resultJson);

  // The certificate authority file the requests trust; the "serverCa" setting by default
  // (TARVIX_SERVER_CA), empty for the system's authorities.
  static std::string& trustedCaFile();
  // Time-out of one exchange; tests shorten it.
  static double& timeoutSeconds();

  static double CurrentVersion();
  static std::optional<std::string> CurrentUserToken();  // the player extra record's token

 private:
  static void Send(const std::string& url, std::string body, OnRequestFinished onRequestFinished);
};

}  // namespace tarvix
