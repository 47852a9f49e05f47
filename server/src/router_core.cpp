/*
 * Assembles what answers a request: SetupFromOptions turns the options into a CoreSetup, and the
 * RouterCore constructor uses that to open and migrate the database, seed it and build the router.
 * Each step needs the objects made before it, so the order in the constructor matters.
 */
#include "server/src/router_core.h"

#include <chrono>
#include <filesystem>

#include "server/src/migrations.h"
#include "server/src/secrets.h"

namespace tarvix::server {
namespace {

void SeedStore(Store& store, const CoreSetup& setup) {
  try {
    // Presents go in only while the store has none, so a restart does not add them twice; the
    // codes below are put on every start.
    if (store.Presents().empty())
      for (const auto& present : setup.presents) store.AddPresent(present.get<ClientPresent>());
    // Code and Coins are required, and a missing one throws; ExpiresAt and MaxUses fall back to 0.
    for (const auto& code : setup.redeemCodes)
      store.PutRedeemCode(code.at("Code").get<std::string>(), code.at("Coins").get<int>(),
                          code.value("ExpiresAt", int64_t{0}), code.value("MaxUses", 0));
  } catch (const engine::Json::exception& error) {
    throw std::invalid_argument(std::string("bad presents or redeem codes in the config: ") + error.what());
  }
}

}  // namespace

double SystemNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::unique_ptr<ConnectionPool> OpenDatabase(const std::string& database, size_t connections) {
  ConnectionPool::Factory factory;
  if (database.rfind("sqlite:", 0) == 0) {
    const std::string path = database.substr(7);
    if (path.empty()) throw std::invalid_argument("sqlite: needs a file path");
    // A bare file name has no parent folder, and neither has ":memory:", so nothing is created for
    // them.
    if (auto parent = std::filesystem::path(path).parent_path(); !parent.empty()) std::filesystem::create_directories(parent);
    factory = [path] { return OpenSqlite(path); };
  } else {
    factory = [database] { return OpenPostgres(database); };
  }
  auto pool = std::make_unique<ConnectionPool>(factory, connections);
  // Runs before the pool is handed out, so callers start on the current schema.
  Migrate(*pool->Acquire());
  return pool;
}

CoreSetup SetupFromOptions(const ServerOptions& options, size_t connections, std::function<double()> now) {
  CoreSetup setup;
  setup.database = options.DatabaseOrDefault();
  setup.connections = connections;
  setup.levelsFile = options.levels;
  setup.game = options.game;
  // Set after the game object is copied, so this option wins over a MinVersion already in it;
  // IsEng works likewise.
  if (options.minVersion) setup.game["MinVersion"] = *options.minVersion;
  if (options.isEng) setup.game["IsEng"] = *options.isEng;
  setup.presents = options.presents;
  setup.redeemCodes = options.redeemCodes;
  // An empty function leaves the SystemNow default in place.
  if (now) setup.now = std::move(now);
  setup.basePath = options.basePath;
  return setup;
}

RouterCore::RouterCore(CoreSetup setup) {
  // Comes first because libsodium has to be ready before any handler hashes a password or draws a
  // token.
  InitialiseSecrets();
  // A named file wins; setup.levels counts only when there is none.
  levels = std::make_unique<LevelCatalog>(setup.levelsFile.empty() ? LevelCatalog(std::move(setup.levels))
                                                                   : LevelCatalog::Load(setup.levelsFile));
  pool = OpenDatabase(setup.database, setup.connections);
  store = std::make_unique<Store>(*pool);
  SeedStore(*store, setup);
  ApplySettings(setup.game, {});  // a wrong type stops the start with its name
  settings = std::make_unique<SettingsCache>(*store, setup.game, setup.settingsRefreshSeconds);
  context = std::make_unique<HandlerContext>(HandlerContext{*store, *settings, *levels, std::move(setup.now), RandomBelow});
  router = std::make_unique<Router>(*context, setup.basePath);
}

}  // namespace tarvix::server
