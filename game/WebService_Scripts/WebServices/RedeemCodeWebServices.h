// The redeem-code request: the server checks the code and says how many coins it grants.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/http_client.h"

namespace tarvix {

class RedeemCodeWebServices {
 public:
  // onCoins runs with the answer's coins (0 or less: nothing granted); a missing, refused or
  // unreadable answer is dropped without a word.
  static void RedeemCode(const std::string& code, std::function<void(int coins)> onCoins);
  static std::optional<int> ReadCoins(const std::optional<engine::HttpResponse>& response);
};

}  // namespace tarvix
