/*
 * Tests whether a server can be reached, either blocking the caller or on a worker thread. All
 * probes share one time-out and the CA file of RequestManager. The background form posts its
 * outcome through the dispatcher, so the actions do not run on the worker.
 */
#include "WebService_Scripts/WebServices/InternetConnection.h"

#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "engine/runtime/runtime.h"

namespace tarvix {

namespace {

constexpr double kProbeSeconds = 5;

// "https://host:port/Tarvix" -> "https://host:port/"
std::string HostRoot(const std::string& url) {
  const size_t scheme = url.find("://");
  const size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return path == std::string::npos ? url + "/" : url.substr(0, path + 1);
}

}  // namespace

bool InternetConnection::HasConnection() {
  return engine::ProbeBlocking(HostRoot(WebServiceRepository::baseUrl()), kProbeSeconds, RequestManager::trustedCaFile());
}

bool InternetConnection::CheckConnection(const std::string& URL) {
  engine::HttpRequest request;
  request.url = URL;
  request.timeoutSeconds = kProbeSeconds;
  request.caFile = RequestManager::trustedCaFile();
  const auto response = engine::GetBlocking(request);
  // Other success codes, such as 204, count as failure too.
  return response && response->status == 200;
}

engine::Routine InternetConnection::HasOnlineConnection(std::function<void()> successAction, std::function<void()> failedAction,
                                                        int /*score*/) {
  const auto& config = InitialDataWebServices::result.OnlineConfig;
  // Without an online configuration the address is empty, which leads to failedAction with no
  // probe made.
  ProbeInBackground(config ? config->CheckUrl : std::string(), std::move(successAction), std::move(failedAction));
  co_return;
}

void InternetConnection::ProbeInBackground(std::string url, std::function<void()> successAction, std::function<void()> failedAction) {
  engine::Runtime& runtime = engine::Runtime::Current();
  engine::Dispatcher& dispatcher = runtime.dispatcher();
  // The job owns its address and actions because it may run after this call has returned; the
  // dispatcher is held by reference and must outlive it.
  runtime.workers().Run([url = std::move(url), success = std::move(successAction), failed = std::move(failedAction), &dispatcher] {
    const bool reached = !url.empty() && engine::ProbeBlocking(url, kProbeSeconds, RequestManager::trustedCaFile());
    dispatcher.Post(reached ? success : failed);
  });
}

}  // namespace tarvix
