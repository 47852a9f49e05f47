// The routes table: one address per operation under the base path, each decoding its request
// and answering through its handler. Every answer is a JSON envelope, whatever came in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/src/handlers.h"
#include "server/src/metrics.h"

namespace tarvix::server {

struct RouteAnswer {
  int status = 200;
  std::string body;          // a JSON object with HasError and Message
  size_t operation = Metrics::kOther;
  std::string message;       // the answer's Message, for the log
  bool hasError = false;
};

// Sign-up, login and rename hash a password: slow and memory-hungry on purpose.
bool HashesPasswords(WebServiceName operation);
// These answer after a write is committed, so they wait on the store: they run on threads of
// their own, and the reads are not held up behind them.
bool MostlyWrites(WebServiceName operation);

class Router {
 public:
  Router(HandlerContext& context, std::string basePath);  // basePath such as "/Tarvix"

  // `source` is the caller's address: sign-ups and opponent requests are limited per address.
  RouteAnswer Dispatch(std::string_view method, std::string_view path, std::string_view body,
                       const std::string& source = {}) const;
  // The operation served at `path`, or none.
  std::optional<WebServiceName> OperationAt(std::string_view path) const;
  // The answer to a request refused before it reached a route (too large, unreadable).
  static RouteAnswer Refusal(int status);

 private:
  struct Route {
    std::string path;
    WebServiceName operation;
  };
  HandlerContext& context_;
  std::vector<Route> routes_;
};

}  // namespace tarvix::server
