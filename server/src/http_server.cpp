// The only file that includes cpp-httplib.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "server/src/http_server.h"

#include "server/src/request_log.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <ctime>
#include <optional>

namespace tarvix::server {
namespace {

void LogRequest(RequestLog& log, const httplib::Request& request, const RouteAnswer& answer, double seconds) {
  // Paths and codes only: bodies carry passwords, tokens and match keys, so they never appear.
  engine::Json line = {{"ts", static_cast<int64_t>(std::time(nullptr))},
                       {"method", request.method},
                       {"path", request.path.size() > 200 ? request.path.substr(0, 200) : request.path},
                       {"status", answer.status},
                       {"message", answer.message},
                       {"ms", static_cast<double>(static_cast<int64_t>(seconds * 1e5)) / 100},
                       {"remote", request.remote_addr}};
  log.Add(line.dump(-1, ' ', false, engine::Json::error_handler_t::replace) + "\n");
}

}  // namespace

bool IsLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "::1" || host == "localhost" || host.rfind("127.", 0) == 0;
}

struct HttpServer::Impl {
  const Router& router;
  Metrics& metrics;
  std::function<bool()> healthy;
  HttpOptions options;
  std::optional<RequestLog> log;  // outlives the server, whose threads write to it
  std::unique_ptr<httplib::Server> server;
  std::atomic<bool> serving{false};  // Serve() has been entered and not yet left
  std::atomic<bool> stopped{false};

  Impl(const Router& r, Metrics& m, std::function<bool()> h, HttpOptions o)
      : router(r), metrics(m), healthy(std::move(h)), options(std::move(o)) {
    if (options.logRequests) log.emplace();
  }

  void Answer(const httplib::Request& request, httplib::Response& response, const RouteAnswer& answer, double seconds) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
    response.set_header("Cache-Control", "no-store");
    metrics.Record(answer.operation, answer.hasError || answer.status / 100 != 2, seconds);
    if (log) LogRequest(*log, request, answer, seconds);
  }
};

HttpServer::HttpServer(const Router& router, Metrics& metrics, std::function<bool()> healthy, HttpOptions options)
    : impl_(std::make_unique<Impl>(router, metrics, std::move(healthy), std::move(options))) {
  Impl& impl = *impl_;
  if (impl.options.tls) {
    auto secure = std::make_unique<httplib::SSLServer>(impl.options.tls->certificate.c_str(), impl.options.tls->key.c_str());
    if (!secure->is_valid()) throw std::runtime_error("cannot load the TLS certificate " + impl.options.tls->certificate);
    impl.server = std::move(secure);
  } else {
    if (!IsLoopbackHost(impl.options.host)) throw std::runtime_error("plain HTTP is served on a loopback address only");
    impl.server = std::make_unique<httplib::Server>();
  }
  httplib::Server& server = *impl.server;
  const int threads = std::max(1, impl.options.threads);
  // cpp-httplib takes ownership of the queue this returns and deletes it when it stops.
  server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  server.set_tcp_nodelay(true);
  server.set_payload_max_length(impl.options.maxBodyBytes);
  server.set_read_timeout(10, 0);
  server.set_write_timeout(10, 0);
  server.set_keep_alive_max_count(100000);

  server.Get("/health", [&impl](const httplib::Request&, httplib::Response& response) {
    const bool ok = impl.healthy();
    response.status = ok ? 200 : 503;
    response.set_content(ok ? R"({"status":"ok"})" : R"({"status":"store unavailable"})", "application/json");
  });
  server.Get("/metrics", [&impl](const httplib::Request&, httplib::Response& response) {
    response.set_content(impl.metrics.Render(), "text/plain; version=0.0.4");
  });
  // Everything else goes to the router, whatever the method, so it can answer in JSON.
  auto route = [&impl](const httplib::Request& request, httplib::Response& response) {
    const auto started = std::chrono::steady_clock::now();
    const RouteAnswer answer = impl.router.Dispatch(request.method, request.path, request.body);
    impl.Answer(request, response, answer, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  };
  server.Post(".*", route);
  server.Get(".*", route);
  server.Put(".*", route);
  server.Delete(".*", route);
  server.Patch(".*", route);
  server.Options(".*", route);
  // Faults the routes never see (a body over the limit, a request that does not parse) still
  // answer in JSON rather than the library's HTML page.
  server.set_error_handler([&impl](const httplib::Request& request, httplib::Response& response) {
    if (response.body.empty() || response.get_header_value("Content-Type") != "application/json")
      impl.Answer(request, response, Router::Refusal(response.status >= 400 ? response.status : 400), 0);
  });
  server.set_exception_handler([&impl](const httplib::Request& request, httplib::Response& response, std::exception_ptr) {
    impl.Answer(request, response, Router::Refusal(400), 0);
  });
}

HttpServer::~HttpServer() { Stop(); }

int HttpServer::Bind() {
  httplib::Server& server = *impl_->server;
  if (impl_->options.port == 0) {
    const int port = server.bind_to_any_port(impl_->options.host);
    if (port <= 0) throw std::runtime_error("cannot listen on " + impl_->options.host);
    return port;
  }
  if (!server.bind_to_port(impl_->options.host, impl_->options.port))
    throw std::runtime_error("cannot listen on " + impl_->options.host + ":" + std::to_string(impl_->options.port));
  return impl_->options.port;
}

void HttpServer::Serve() {
  impl_->serving = true;
  if (!impl_->stopped) impl_->server->listen_after_bind();
  impl_->serving = false;
}

void HttpServer::Stop() {
  if (!impl_ || !impl_->server) return;
  // A stop that comes before the loop has started would be lost: wait for it to start.
  impl_->stopped = true;
  while (impl_->serving && !impl_->server->is_running()) std::this_thread::yield();
  impl_->server->stop();
}

}  // namespace tarvix::server
