/*
 * Turns a method, a path and a body into one JSON answer. Dispatch finds the route, parses and
 * checks the body, applies the per-address limit, and only then runs the handler that HandlerFor
 * picks; a failure at any of these steps becomes an Envelope. The routes are built in the
 * constructor and only read afterwards, while the context is held by reference and must outlive
 * the router.
 */
#include "server/src/router.h"

#include <cstdio>

#include "WebService_Scripts/Models/MessageType.h"
#include "server/src/json_guard.h"
#include "server/src/request_json.h"
#include "server/src/sql.h"

namespace tarvix::server {
namespace {

// Serves failures only: HasError is true in the body and in the answer alike, so what the client
// reads and what is logged agree.
RouteAnswer Envelope(int status, MessageType message, size_t operation) {
  engine::Json body = {{"HasError", true}, {"Message", MessageName(message)}};
  return {status, body.dump(), operation, std::string(MessageName(message)), true};
}

// Sign-ups make accounts and opponent requests open matches, both rows a script could pile up;
// each is counted per address in a fixed window. No address (a direct call) is not limited.
bool WithinSourceLimit(HandlerContext& context, WebServiceName operation, const std::string& source) {
  if (source.empty() || (operation != WebServiceName::SignUp && operation != WebServiceName::GetOpponent)) return true;
  const double now = context.now();
  const auto snapshot = context.settings.Current(now);
  const bool signUp = operation == WebServiceName::SignUp;
  const int limit = signUp ? snapshot->settings.SignUpsPerSource : snapshot->settings.OpponentRequestsPerSource;
  // A limit of zero or less switches the limit off, and the store is not asked.
  if (limit <= 0) return true;
  const int64_t window = signUp ? 3600 : 60;
  const auto seconds = static_cast<int64_t>(now);
  // Rounding down to the window's start gives requests in one window the same key: with a 60
  // second window, second 125 becomes 125 - 5 = 120, and so does 179.
  return context.store.CountSourceRequest(source, static_cast<int>(operation), seconds - seconds % window, limit);
}

}  // namespace

// Every operation in kWebServicePaths needs a case here, because Dispatch calls the result without
// testing it for null.
Handler HandlerFor(WebServiceName operation) {
  switch (operation) {
    case WebServiceName::GetInitialData: return HandleGetInitialData;
    case WebServiceName::Login: return HandleLogin;
    case WebServiceName::SignUp: return HandleSignUp;
    case WebServiceName::UpdateUser: return HandleUpdateUser;
    case WebServiceName::SendData: return HandleSendData;
    case WebServiceName::RedeemCode: return HandleRedeemCode;
    case WebServiceName::GetOpponent: return HandleGetOpponent;
    case WebServiceName::SendOnlineData: return HandleSendOnlineData;
    case WebServiceName::BuyItem: return HandleBuyItem;
    case WebServiceName::RespinWheelOfFortune: return HandleRespinWheelOfFortune;
  }
  return nullptr;
}

// Trailing slashes are dropped, so "/Tarvix/" and "/Tarvix" give the same routes and "/" leaves an
// empty prefix.
Router::Router(HandlerContext& context, std::string basePath) : context_(context) {
  while (!basePath.empty() && basePath.back() == '/') basePath.pop_back();
  for (const WebServicePath& entry : kWebServicePaths) routes_.push_back({basePath + std::string(entry.path), entry.name});
}

bool HashesPasswords(WebServiceName operation) {
  return operation == WebServiceName::SignUp || operation == WebServiceName::Login || operation == WebServiceName::UpdateUser;
}

// No operation is both here and in HashesPasswords; GetInitialData and SendData are in neither.
bool MostlyWrites(WebServiceName operation) {
  return operation == WebServiceName::SendOnlineData || operation == WebServiceName::GetOpponent ||
         operation == WebServiceName::BuyItem || operation == WebServiceName::RespinWheelOfFortune ||
         operation == WebServiceName::RedeemCode;
}

// Compares the whole path, so an extra slash or a query string left on it finds nothing.
std::optional<WebServiceName> Router::OperationAt(std::string_view path) const {
  for (const Route& route : routes_)
    if (route.path == path) return route.operation;
  return std::nullopt;
}

RouteAnswer Router::Refusal(int status) { return Envelope(status, MessageType::InvalidData, Metrics::kOther); }

RouteAnswer Router::Dispatch(std::string_view method, std::string_view path, std::string_view body,
                             const std::string& source) const {
  const Route* route = nullptr;
  for (const Route& r : routes_)
    if (r.path == path) route = &r;
  if (!route) return Envelope(404, MessageType::InvalidData, Metrics::kOther);
  const auto operation = static_cast<size_t>(route->operation);
  // The path is known by now, so a wrong method is counted under its operation, unlike the 404
  // above.
  if (method != "POST") return Envelope(405, MessageType::InvalidData, operation);
  try {
    const engine::Json request = ParseRequestJson(body);
    if (!request.is_object() || !NumbersFitRecords(request)) return Envelope(200, MessageType::InvalidData, operation);
    // Comes after the body checks, so a malformed request never reaches the address's count.
    if (!WithinSourceLimit(context_, route->operation, source)) return Envelope(200, MessageType::UnSuccessful, operation);  // the refusal every client reads
    HandlerAnswer answer = HandlerFor(route->operation)(context_, request);
    // A handler's own error still goes out with status 200; hasError carries the outcome.
    return {200, std::move(answer.body), operation, std::move(answer.message), answer.hasError};
  } catch (const engine::Json::exception&) {
    // This catch must stay ahead of the std::exception one, which would also take JSON errors and
    // answer them as UnSuccessful.
    return Envelope(200, MessageType::InvalidData, operation);  // not JSON, or a field of the wrong type
  } catch (const SqlError& error) {
    // With the replace handler, error text that is not UTF-8 is still written; the default one
    // would throw from inside this catch and out of Dispatch.
    std::fprintf(stderr, "{\"level\":\"error\",\"store\":%s}\n", engine::Json(error.what()).dump(-1, ' ', false, engine::Json::error_handler_t::replace).c_str());
    return Envelope(200, MessageType::UnSuccessful, operation);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "{\"level\":\"error\",\"fault\":%s}\n", engine::Json(error.what()).dump(-1, ' ', false, engine::Json::error_handler_t::replace).c_str());
    return Envelope(200, MessageType::UnSuccessful, operation);
  }
}

}  // namespace tarvix::server
