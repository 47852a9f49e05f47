/*
 * Assembles the request core from the bottom up, each piece built from earlier ones, so the order
 * of these statements matters.
 */
#include "server/src/router_core.h"

#include "server/src/game_server.h"
#include "server/src/secrets.h"

namespace tarvix::server {

RouterCore::RouterCore(const std::string& database, std::vector<CookieLevel> levelList, double settingsRefreshSeconds,
                       std::function<double()> now) {
  // Comes first because libsodium must be ready before the handlers draw from RandomBelow or hash
  // anything.
  InitialiseSecrets();
  pool = OpenDatabase(database, 1);
  store = std::make_unique<Store>(*pool);
  settings = std::make_unique<SettingsCache>(*store, engine::Json::object(), settingsRefreshSeconds);
  levels = std::make_unique<LevelCatalog>(std::move(levelList));
  context = std::make_unique<HandlerContext>(HandlerContext{*store, *settings, *levels, std::move(now), RandomBelow});
  router = std::make_unique<Router>(*context, "/Tarvix");
}

}  // namespace tarvix::server
