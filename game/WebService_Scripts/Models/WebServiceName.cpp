/*
 * Maps an operation to its label by using the enumerator's value as an index, so the labels must
 * keep the order of WebServiceName; at() throws for a value outside the table.
 */
#include "WebService_Scripts/Models/WebServiceName.h"

namespace tarvix {

std::string_view WebServiceLabel(WebServiceName name) {
  static constexpr std::array<std::string_view, 10> kLabels = {
      "GetInitialData", "Login",  "SignUp",         "UpdateUser", "SendData", "RedeemCode",
      "GetOpponent",    "SendOnlineData", "BuyItem", "RespinWheelOfFortune"};
  return kLabels.at(static_cast<size_t>(name));
}

}  // namespace tarvix
