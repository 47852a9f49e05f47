// Reports a coin purchase (a sticker pack or a character) to the server, which keeps the owned
// items. The coins are already spent and the item shown as owned: a failure changes nothing here.
#pragma once

#include <string>

#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "WebService_Scripts/Models/SharedEnums.h"

namespace tarvix {

class BuyItemWebService {
 public:
  static inline BuyItemResult result;  // the last accepted answer

  static void BuyItem(ItemType itemType, int itemId);
};

// "sticker" or "character", the name the server knows the kind by.
std::string ItemTypeName(ItemType itemType);

}  // namespace tarvix
