/*
 * Runs HTTP exchanges through Perform, either on the calling thread or on a worker whose result
 * returns through the dispatcher.
 */
#include "engine/net/http_client.h"

#include "engine/net/http_transport.h"
#include "engine/runtime/runtime.h"

namespace engine {

using net_detail::Method;
using net_detail::Perform;

std::optional<HttpResponse> PostBlocking(const HttpRequest& request) { return Perform(request, Method::Post); }
std::optional<HttpResponse> GetBlocking(const HttpRequest& request) { return Perform(request, Method::Get); }

bool ProbeBlocking(const std::string& url, double timeoutSeconds, const std::string& caFile) {
  HttpRequest request;
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  request.caFile = caFile;
  // Any response counts, even one with an error status; only none gives false.
  return Perform(request, Method::Probe).has_value();
}

namespace {
// The current runtime is looked up on the calling thread, before the job starts. The job owns the
// request and callback, but holds the dispatcher by reference, so the dispatcher must outlive it.
void PerformAsync(HttpRequest request, Method method, std::function<void(std::optional<HttpResponse>)> done) {
  Runtime& runtime = Runtime::Current();
  Dispatcher& dispatcher = runtime.dispatcher();
  runtime.workers().Run([request = std::move(request), method, done = std::move(done), &dispatcher]() mutable {
    auto response = Perform(request, method);
    // A failed exchange is posted too, so `done` receives none rather than never being called.
    dispatcher.Post([done = std::move(done), response = std::move(response)] { done(response); });
  });
}
}  // namespace

void PostAsync(HttpRequest request, std::function<void(std::optional<HttpResponse>)> done) {
  PerformAsync(std::move(request), Method::Post, std::move(done));
}

void GetAsync(HttpRequest request, std::function<void(std::optional<HttpResponse>)> done) {
  PerformAsync(std::move(request), Method::Get, std::move(done));
}

}  // namespace engine
