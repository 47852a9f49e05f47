// HTTP on libcurl: blocking calls for worker threads, and a POST whose completion comes back on
// the main thread through the runtime's dispatcher.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string url;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  double timeoutSeconds = 10;  // for the whole exchange
  std::string caFile;          // when set, the only certificate authority trusted
};

struct HttpResponse {
  long status = 0;
  std::string body;
  bool IsSuccess() const { return status >= 200 && status < 300; }
};

// None on any failure: no connection, time-out, refused certificate. Any thread.
std::optional<HttpResponse> PostBlocking(const HttpRequest& request);
std::optional<HttpResponse> GetBlocking(const HttpRequest& request);
// Opens a connection to the address and reads the answer's first line, then closes it: true
// when a server answered at all, whatever its status.
bool ProbeBlocking(const std::string& url, double timeoutSeconds, const std::string& caFile);

// Posts on a worker of the current runtime; `done` runs exactly once, on the main thread, with
// the response or none.
void PostAsync(HttpRequest request, std::function<void(std::optional<HttpResponse>)> done);
void GetAsync(HttpRequest request, std::function<void(std::optional<HttpResponse>)> done);  // the same for a GET

}  // namespace engine
