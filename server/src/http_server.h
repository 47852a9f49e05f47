// HTTP(S) in front of the router: /health, /metrics, the operations, one log line per request.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/src/metrics.h"
#include "server/src/router.h"
#include "server/src/tls_certificate.h"

namespace tarvix::server {

struct HttpOptions {
  std::string host = "127.0.0.1";
  int port = 8443;                 // 0: any free port
  std::optional<TlsFiles> tls;     // none: plain HTTP, allowed on a loopback address only
  int threads = 8;
  size_t maxBodyBytes = 512 * 1024;
  bool logRequests = true;
};

class HttpServer {
 public:
  // `healthy` answers /health: true when the store can be reached.
  HttpServer(const Router& router, Metrics& metrics, std::function<bool()> healthy, HttpOptions options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  int Bind();   // binds and returns the port; throws std::runtime_error when it cannot
  void Serve(); // answers until Stop(); returns then
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

bool IsLoopbackHost(const std::string& host);

}  // namespace tarvix::server
