/*
 * Turns the server options into a running server: HTTP settings first, then the request core, then
 * the HTTP server that calls into it. Bind has to run before Serve, because it fills in the health
 * URL the handlers read from the shared context. Stop ends Serve.
 */
#include "server/src/game_server.h"

#include <cstdio>

namespace tarvix::server {
namespace {

HttpOptions HttpOptionsFor(const ServerOptions& options) {
  HttpOptions http;
  http.host = options.Host();
  http.port = options.Port();
  // Zero or less selects the default here, as for writeThreads and hashThreads; eventThreads is
  // passed on unchanged.
  http.storeThreads = options.threads > 0 ? options.threads : DefaultStoreThreads(options);
  http.writeThreads = options.writeThreads > 0 ? options.writeThreads : DefaultWriteThreads(options);
  http.eventThreads = options.eventThreads;
  http.hashThreads = options.hashThreads > 0 ? options.hashThreads : DefaultHashThreads();
  http.logRequests = options.logRequests;
  http.webRoot = options.webRoot;
  http.trustedProxies = TrustedProxies::Parse(options.trustedProxies);
  // With plainHttp, tls keeps its default value and the certificate options are ignored.
  if (!options.plainHttp)
    http.tls = options.tlsCert.empty() ? EnsureSelfSignedCertificate(options.dataDir) : TlsFiles{options.tlsCert, options.tlsKey};
  return http;
}

}  // namespace

struct GameServer::Parts {
  Parts(const ServerOptions& options, std::function<double()> now)
      : http(HttpOptionsFor(options)),
        // Every pool thread may hold a store connection at once, and no more can run.
        core(SetupFromOptions(options, static_cast<size_t>(http.storeThreads + http.writeThreads + http.hashThreads), std::move(now))),
        server(*core.router, metrics, [this] { return core.store->Ping(); }, http) {}

  // Declaration order matters: core sizes its connections from http, and server is built on core
  // and metrics, so it is also destroyed before them.
  HttpOptions http;
  RouterCore core;
  Metrics metrics;
  HttpServer server;
};

GameServer::GameServer(const ServerOptions& options, std::function<double()> now)
    : parts_(std::make_unique<Parts>(options, std::move(now))),
      publicUrl_(options.publicUrl),
      host_(options.Host()),
      plainHttp_(options.plainHttp) {
  const bool loopback = host_ == "localhost" || host_ == "::1" || host_.rfind("127.", 0) == 0;
  if (publicUrl_.empty() && !loopback)
    std::fprintf(stderr, "tarvix-server: warning: no --public-url; the match probe will use %s, which clients may not reach\n",
                 host_.c_str());
}

// Defaulted here because unique_ptr needs the complete Parts to delete it.
GameServer::~GameServer() = default;
int GameServer::Bind() {
  const int port = parts_->server.Bind();
  std::string base = publicUrl_;
  if (base.empty()) base = (plainHttp_ ? "http://" : "https://") + host_ + ":" + std::to_string(port);
  while (!base.empty() && base.back() == '/') base.pop_back();
  parts_->core.context->healthUrl = base + "/health";
  return port;
}
void GameServer::Serve() { parts_->server.Serve(); }
void GameServer::Stop() { parts_->server.Stop(); }
Store& GameServer::store() { return *parts_->core.store; }

}  // namespace tarvix::server
