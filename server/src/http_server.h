// HTTP(S) in front of the router: a few event-loop threads serve every connection; the store's
// work and password hashing run on pools of their own, so a slow client or a slow store never
// holds up the others.
#pragma once

#include <memory>
#include <functional>
#include <optional>
#include <string>

#include "server/src/client_address.h"
#include "server/src/metrics.h"
#include "server/src/router.h"
#include "server/src/tls_certificate.h"

namespace tarvix::server {

struct HttpOptions {
  std::string host = "127.0.0.1";
  int port = 8443;                 // 0: any free port
  std::optional<TlsFiles> tls;     // none: plain HTTP, allowed on a loopback address only
  int eventThreads = 0;            // 0: a few, by the processor count
  int storeThreads = 8;            // run the operations, which wait on the store
  int writeThreads = 8;            // run the operations that mostly write and wait for the commit
  int hashThreads = 0;             // run the operations that hash a password; 0: one per processor
  size_t maxBodyBytes = 512 * 1024;
  size_t maxHeaderBytes = 64 * 1024;
  double requestSeconds = 10;      // to receive a whole request from its first byte, or a TLS handshake
  double idleSeconds = 30;         // a kept-alive connection may wait this long for its next request
  double writeSeconds = 10;        // to send an answer
  double stopGraceSeconds = 15;    // Stop() lets requests in flight finish within this time
  bool logRequests = true;
  std::string webRoot;             // a folder served as the browser edition; empty: none
  TrustedProxies trustedProxies;   // whose X-Forwarded-For names the client; none by default
};

int DefaultHashThreads();

class HttpServer {
 public:
  // `healthy` answers /health: true when the store can be reached. Throws std::runtime_error when
  // the certificate cannot be loaded.
  HttpServer(const Router& router, Metrics& metrics, std::function<bool()> healthy, HttpOptions options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  int Bind();   // binds and returns the port; throws std::runtime_error when it cannot
  // Answers until Stop(), then refuses new connections, finishes the requests in flight, closes
  // the idle connections, and returns.
  void Serve();
  void Stop();  // from any thread, also before Serve()

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

bool IsLoopbackHost(const std::string& host);

}  // namespace tarvix::server
