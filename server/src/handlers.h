// One handler per operation: decoded request in, answer record (as JSON text) out. Handlers speak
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

// An answer record as JSON text, with the envelope members the log and the metrics read.
struct HandlerAnswer {
  std::string body;
  std::string message;
  bool hasError = true;
};

// Throws engine::Json::exception for a request whose fields have the wrong types and SqlError
// when the store fails; the router turns both into error answers.
using Handler = HandlerAnswer (*)(HandlerContext&, const engine::Json& request);

Handler HandlerFor(WebServiceName operation);

// Per-operation handlers, grouped by file.
HandlerAnswer HandleSignUp(HandlerContext&, const engine::Json&);
HandlerAnswer HandleLogin(HandlerContext&, const engine::Json&);
HandlerAnswer HandleUpdateUser(HandlerContext&, const engine::Json&);
HandlerAnswer HandleGetInitialData(HandlerContext&, const engine::Json&);
HandlerAnswer HandleSendData(HandlerContext&, const engine::Json&);
HandlerAnswer HandleRedeemCode(HandlerContext&, const engine::Json&);
HandlerAnswer HandleGetOpponent(HandlerContext&, const engine::Json&);
HandlerAnswer HandleSendOnlineData(HandlerContext&, const engine::Json&);
HandlerAnswer HandleBuyItem(HandlerContext&, const engine::Json&);
HandlerAnswer HandleRespinWheelOfFortune(HandlerContext&, const engine::Json&);

}  // namespace tarvix::server
