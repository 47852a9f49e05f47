// Any bytes posted to any operation of a real server core (in-memory SQLite, a small level
// catalog): the router must answer a JSON envelope every time and never crash. Every operation
// is reached; this build hashes passwords at the lowest cost so the slow ones do not dominate.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "WebService_Scripts/Models/WebServiceName.h"
#include "server/src/router_core.h"

namespace {

using namespace tarvix::server;

tarvix::CookieLevel FuzzLevel() {
  tarvix::CookieLevel level;
  level.LevelId = "f1";
  level.Letters = {"a", "b"};
  level.DummyAnswers = {"ab", "ba"};
  return level;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One connection keeps the one in-memory database; settings are never re-read.
  static RouterCore core(CoreSetup{.database = "sqlite::memory:",
                                   .levels = {FuzzLevel()},
                                   .settingsRefreshSeconds = 1e9,
                                   .now = [] { return 1.8e9; }});
  if (size == 0) return 0;
  const tarvix::WebServicePath& route = tarvix::kWebServicePaths[data[0] % tarvix::kWebServicePaths.size()];
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  const RouteAnswer answer = core.router->Dispatch("POST", "/Tarvix" + std::string(route.path), body);
  const auto json = engine::Json::parse(answer.body, nullptr, false);
  if (answer.status != 200 || !json.is_object() || !json.contains("HasError") || json.value("Message", "").empty())
    std::abort();
  return 0;
}
