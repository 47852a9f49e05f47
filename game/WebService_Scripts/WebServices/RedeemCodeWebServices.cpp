/*
 * Posts a code to the server and passes the granted coins to the caller's callback. Transport
 * failures and parse errors both become an empty optional in ReadCoins, so RedeemCode needs a
 * single test before calling back.
 */
#include "WebService_Scripts/WebServices/RedeemCodeWebServices.h"

#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "WebService_Scripts/Models/Result/RewardResults.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "engine/util/debug_log.h"

namespace tarvix {

std::optional<int> RedeemCodeWebServices::ReadCoins(const std::optional<engine::HttpResponse>& response) {
  if (!response || !response->IsSuccess()) return std::nullopt;
  // Both steps can throw a Json exception: parse on malformed text, get on JSON that does not fit
  // the result type. One catch covers the two.
  try {
    return engine::Json::parse(response->body).get<RedeemCodeResult>().Coins;
  } catch (const engine::Json::exception& error) {
    engine::DebugLog("Redeem code: the server's answer could not be read: " + std::string(error.what()));
    return std::nullopt;
  }
}

void RedeemCodeWebServices::RedeemCode(const std::string& code, std::function<void(int coins)> onCoins) {
  RedeemCodeInput input;
  input.Code = code;
  RequestManager::SendRequest(std::move(input), *RequestManager::GetWebService(WebServiceName::RedeemCode),
                              [onCoins = std::move(onCoins)](const WebRequest&, const std::optional<engine::HttpResponse>& response) {
                                if (const auto coins = ReadCoins(response)) onCoins(*coins);
                              });
}

}  // namespace tarvix
