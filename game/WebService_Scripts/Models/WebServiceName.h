// The server operations and their paths below the base address. Client and server both read
// this table, so the two cannot disagree about an address.
#pragma once

#include <array>
#include <string_view>

namespace tarvix {

enum class WebServiceName {
  GetInitialData,
  Login,
  SignUp,
  UpdateUser,
  SendData,
  RedeemCode,
  GetOpponent,
  SendOnlineData,
  BuyItem,
  RespinWheelOfFortune,
};

struct WebServicePath {
  WebServiceName name;
  std::string_view path;  // appended to the base address, which ends in "/Tarvix"
};

// In the order of WebServiceName. SignUp's path really ends in "Register".
inline constexpr std::array<WebServicePath, 10> kWebServicePaths = {{
    {WebServiceName::GetInitialData, "/api/Data/GetInitialData"},
    {WebServiceName::Login, "/api/Account/Login"},
    {WebServiceName::SignUp, "/api/Account/Register"},
    {WebServiceName::UpdateUser, "/api/Account/UpdateUser"},
    {WebServiceName::SendData, "/api/Data/SendData"},
    {WebServiceName::RedeemCode, "/api/Data/RedeemCode"},
    {WebServiceName::GetOpponent, "/api/Online/GetOpponent"},
    {WebServiceName::SendOnlineData, "/api/Online/SendOnlineData"},
    {WebServiceName::BuyItem, "/api/Online/BuyItem"},
    {WebServiceName::RespinWheelOfFortune, "/api/Online/RespinWheelOfFortune"},
}};

std::string_view WebServiceLabel(WebServiceName name);  // "GetInitialData", for logs and metrics

}  // namespace tarvix
