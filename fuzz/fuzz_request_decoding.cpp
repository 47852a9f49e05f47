// Any bytes posted to any operation of a real server core (in-memory SQLite, a small level
// catalog): the router must answer a JSON envelope every time and never crash.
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

// Sign-up, login and rename hash passwords on purpose slowly; the fuzzer spends its time on
// the other operations, which share the same decoding.
bool HashesPasswords(WebServiceName name) {
  return name == WebServiceName::SignUp || name == WebServiceName::Login || name == WebServiceName::UpdateUser;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One connection keeps the one in-memory database; settings are never re-read.
  static RouterCore core("sqlite::memory:", {FuzzLevel()}, 1e9, [] { return 1.8e9; });
  if (size == 0) return 0;
  const WebServicePath& route = kWebServicePaths[data[0] % kWebServicePaths.size()];
  if (HashesPasswords(route.name)) return 0;
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  const RouteAnswer answer = core.router->Dispatch("POST", "/Tarvix" + std::string(route.path), body);
  const auto json = engine::Json::parse(answer.body, nullptr, false);
  if (answer.status != 200 || !json.is_object() || !json.contains("HasError") || json.value("Message", "").empty())
    std::abort();
  return 0;
}
