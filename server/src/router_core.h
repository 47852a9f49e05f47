// The request core without HTTP: a store on one database, its settings, the online levels and
// the router over them. The program, the request benchmark and the fuzzer all assemble it here.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/src/connection_pool.h"
#include "server/src/game_settings.h"
#include "server/src/handlers.h"
#include "server/src/level_catalog.h"
#include "server/src/options.h"
#include "server/src/router.h"
#include "server/src/store.h"

namespace tarvix::server {

double SystemNow();

// Opens the database named by `database` ("sqlite:PATH" or PostgreSQL) and brings its schema up
// to date. Throws SqlError or std::invalid_argument.
std::unique_ptr<ConnectionPool> OpenDatabase(const std::string& database, size_t connections);

struct CoreSetup {
  std::string database;          // as --database takes it; "sqlite::memory:" needs one connection
  size_t connections = 1;        // at least the number of threads that use the store at once
  std::string levelsFile;         // the online levels; when empty, `levels`
  std::vector<CookieLevel> levels;
  engine::Json game = engine::Json::object();  // game settings over the defaults
  engine::Json presents = engine::Json::array();     // added when the store has none
  engine::Json redeemCodes = engine::Json::array();  // added or updated
  double settingsRefreshSeconds = 2;
  std::function<double()> now = SystemNow;     // the handlers' clock, Unix seconds
  std::string basePath = "/Tarvix";
};

// What the options name: database, level file, game settings, presents and codes.
CoreSetup SetupFromOptions(const ServerOptions& options, size_t connections, std::function<double()> now = {});

struct RouterCore {
  // Throws std::invalid_argument for settings, presents or codes that do not fit, std::runtime_error
  // for a bad level file, SqlError when the store fails.
  explicit RouterCore(CoreSetup setup);

  std::unique_ptr<ConnectionPool> pool;
  std::unique_ptr<Store> store;
  std::unique_ptr<SettingsCache> settings;
  std::unique_ptr<LevelCatalog> levels;
  std::unique_ptr<HandlerContext> context;
  std::unique_ptr<Router> router;
};

}  // namespace tarvix::server
