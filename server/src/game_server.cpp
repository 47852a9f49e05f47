/*
 * Assembles the server from its options and owns its parts. The constructor loads the levels,
 * opens and migrates the database, seeds the store and checks the configured settings, then builds
 * the settings cache, handler context, router and HTTP server on top of them. Bind must come
 * before Serve, which listens on the socket Bind opened. The admin commands share OpenDatabase, so
 * they work on the same migrated schema.
 */
#include "server/src/game_server.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "server/src/level_catalog.h"
#include "server/src/migrations.h"
#include "server/src/router.h"
#include "server/src/secrets.h"

namespace tarvix::server {

double SystemNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

namespace {

// Request threads mostly wait on their keep-alive connections; the store needs only as many
// connections as can run at once, and more would only contend inside the database.
int StoreConnections(int requestThreads) {
  // hardware_concurrency may return 0, hence the floor of 2. With 64 request threads and a
  // concurrency of 8 this gives min(64, 16) = 16; with 4 request threads it gives 4.
  return std::min(requestThreads, static_cast<int>(std::max(2u, 2 * std::thread::hardware_concurrency())));
}

}  // namespace

std::unique_ptr<ConnectionPool> OpenDatabase(const std::string& database, size_t connections) {
  ConnectionPool::Factory factory;
  if (database.rfind("sqlite:", 0) == 0) {
    const std::string path = database.substr(7);
    if (path.empty()) throw std::invalid_argument("sqlite: needs a file path");
    // SQLite does not create missing directories, so this does; a bare file name has an empty
    // parent and skips the step.
    if (auto parent = std::filesystem::path(path).parent_path(); !parent.empty()) std::filesystem::create_directories(parent);
    factory = [path] { return OpenSqlite(path); };
  } else {
    factory = [database] { return OpenPostgres(database); };
  }
  auto pool = std::make_unique<ConnectionPool>(factory, connections);
  Migrate(*pool->Acquire());
  return pool;
}

// Presents are added only to a store that has none, so a restart does not duplicate them; once
// every present is removed, the next start adds the configured ones again. Codes are put on each
// call.
void SeedStore(Store& store, const ServerOptions& options) {
  if (store.Presents().empty())
    for (const auto& present : options.presents) store.AddPresent(present.get<ClientPresent>());
  for (const auto& code : options.redeemCodes)
    store.PutRedeemCode(code.at("Code").get<std::string>(), code.at("Coins").get<int>(), code.value("ExpiresAt", int64_t{0}),
                        code.value("MaxUses", 0));
}

// Members are destroyed in reverse order, so http stops before the router, context and store that
// its threads use go away.
struct GameServer::Parts {
  std::unique_ptr<ConnectionPool> pool;
  std::unique_ptr<Store> store;
  std::unique_ptr<SettingsCache> settings;
  std::unique_ptr<LevelCatalog> levels;
  std::unique_ptr<HandlerContext> context;
  std::unique_ptr<Router> router;
  Metrics metrics;
  std::unique_ptr<HttpServer> http;
};

GameServer::GameServer(const ServerOptions& options, std::function<double()> now) : parts_(std::make_unique<Parts>()) {
  InitialiseSecrets();
  if (!now) now = SystemNow;
  Parts& p = *parts_;
  p.levels = std::make_unique<LevelCatalog>(LevelCatalog::Load(options.levels));
  p.pool = OpenDatabase(options.DatabaseOrDefault(), static_cast<size_t>(StoreConnections(options.threads)));
  p.store = std::make_unique<Store>(*p.pool);
  try {
    SeedStore(*p.store, options);
  } catch (const engine::Json::exception& error) {
    throw std::invalid_argument(std::string("bad presents or redeem codes in the config: ") + error.what());
  }
  engine::Json game = options.game;
  if (options.minVersion) game["MinVersion"] = *options.minVersion;
  if (options.isEng) game["IsEng"] = *options.isEng;
  // The result is dropped; only the check matters. SettingsCache falls back to these same file
  // settings, so a bad one would otherwise fail during requests instead of at start.
  ApplySettings(game, {});  // a wrong type in the file stops the start with its name
  p.settings = std::make_unique<SettingsCache>(*p.store, game, 2.0);
  p.context = std::make_unique<HandlerContext>(HandlerContext{*p.store, *p.settings, *p.levels, now, RandomBelow});
  p.router = std::make_unique<Router>(*p.context, options.basePath);

  HttpOptions http;
  http.host = options.Host();
  http.port = options.Port();
  http.threads = options.threads;
  http.logRequests = options.logRequests;
  if (!options.plainHttp)
    http.tls = options.tlsCert.empty() ? EnsureSelfSignedCertificate(options.dataDir) : TlsFiles{options.tlsCert, options.tlsKey};
  Store& store = *p.store;
  p.http = std::make_unique<HttpServer>(*p.router, p.metrics, [&store] { return store.Ping(); }, http);
}

// Defined here because unique_ptr needs the complete Parts type to delete it.
GameServer::~GameServer() = default;
int GameServer::Bind() { return parts_->http->Bind(); }
void GameServer::Serve() { parts_->http->Serve(); }
void GameServer::Stop() { parts_->http->Stop(); }
Store& GameServer::store() { return *parts_->store; }

}  // namespace tarvix::server
