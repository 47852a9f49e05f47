// One handler per operation: decoded request in, answer record (as JSON) out. Handlers speak
// to the store and the rules, never to HTTP or SQL.
#pragma once

#include <functional>

#include "WebService_Scripts/Models/WebServiceName.h"
#include "engine/json/record.h"
#include "server/src/game_settings.h"
#include "server/src/level_catalog.h"
#include "server/src/store.h"

namespace tarvix::server {

struct HandlerContext {
  Store& store;
  SettingsCache& settings;
  const LevelCatalog& levels;
  std::function<double()> now;  // Unix seconds; the tests move it
  RandomBelowFn random;
  std::string healthUrl = {};  // this server's /health at its public address, known once it listens
};

// Throws engine::Json::exception for a request whose fields have the wrong types and SqlError
// when the store fails; the router turns both into error answers.
using Handler = engine::Json (*)(HandlerContext&, const engine::Json& request);

Handler HandlerFor(WebServiceName operation);

// Per-operation handlers, grouped by file.
engine::Json HandleSignUp(HandlerContext&, const engine::Json&);
engine::Json HandleLogin(HandlerContext&, const engine::Json&);
engine::Json HandleUpdateUser(HandlerContext&, const engine::Json&);
engine::Json HandleGetInitialData(HandlerContext&, const engine::Json&);
engine::Json HandleSendData(HandlerContext&, const engine::Json&);
engine::Json HandleRedeemCode(HandlerContext&, const engine::Json&);
engine::Json HandleGetOpponent(HandlerContext&, const engine::Json&);
engine::Json HandleSendOnlineData(HandlerContext&, const engine::Json&);
engine::Json HandleBuyItem(HandlerContext&, const engine::Json&);
engine::Json HandleRespinWheelOfFortune(HandlerContext&, const engine::Json&);

}  // namespace tarvix::server
