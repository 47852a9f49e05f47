// The request core without HTTP: a store on one database, its settings, a level catalog and the
// router over them. The benchmark and the fuzzer post to it directly.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/src/connection_pool.h"
#include "server/src/game_settings.h"
#include "server/src/handlers.h"
#include "server/src/level_catalog.h"
#include "server/src/router.h"
#include "server/src/store.h"

namespace tarvix::server {

struct RouterCore {
  // `database` as the server's --database takes it, with one connection; default game settings
  // re-read every `settingsRefreshSeconds`; `now` gives the handlers' clock.
  RouterCore(const std::string& database, std::vector<CookieLevel> levelList, double settingsRefreshSeconds,
             std::function<double()> now);

  std::unique_ptr<ConnectionPool> pool;
  std::unique_ptr<Store> store;
  std::unique_ptr<SettingsCache> settings;
  std::unique_ptr<LevelCatalog> levels;
  std::unique_ptr<HandlerContext> context;
  std::unique_ptr<Router> router;
};

}  // namespace tarvix::server
