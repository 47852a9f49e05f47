/*
 * Sends the item's id and kind with the player's coin count, and stores the answer in the shared
 * result when it comes.
 */
#include "WebService_Scripts/WebServices/BuyItemWebService.h"

#include "Helper_Scripts/GameManager.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/WebServices/ReadAnswer.h"
#include "WebService_Scripts/WebServices/RequestManager.h"

namespace tarvix {

// Every value other than character becomes "sticker".
std::string ItemTypeName(ItemType itemType) { return itemType == ItemType::character ? "character" : "sticker"; }

void BuyItemWebService::BuyItem(ItemType itemType, int itemId) {
  BuyItemInput input;
  input.ItemId = std::to_string(itemId);
  input.LastCoins = GameManager::instance->player.CoinCount;
  input.Type = ItemTypeName(itemType);
  RequestManager::SendRequest(std::move(input), *RequestManager::GetWebService(WebServiceName::BuyItem),
                              [](const WebRequest&, const std::optional<engine::HttpResponse>& response) {
                                // A lost, unreadable or refused answer gives none here, so the
                                // previous result stays.
                                if (auto answer = AcceptedAnswer<BuyItemResult>(response, "Buy item")) result = *answer;
                              });
}

}  // namespace tarvix
