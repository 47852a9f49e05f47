/*
 * Delivers a finished match to the server and moves the player on according to the answer.
 * SendData stores the record in a static field, Send enciphers and posts it, and HandleAnswer
 * either calls Send again, gives up, or applies the result. The retry count is shared static
 * state, so both ways out of the resend loop set it back to zero.
 */
#include "WebService_Scripts/WebServices/SendOnlineDataWebServices.h"

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "WebService_Scripts/Models/EncryptionHelpers.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "engine/scene/node.h"
#include "engine/util/debug_log.h"
#include "online/BeforeAfterMatchMenu.h"
#include "online/OnlineGameplayScripts.h"
#include "online/OnlineMenuManager.h"
#include "online/OnlineMenuPopupManager.h"
#include "online/TimerScript.h"

namespace tarvix {

namespace {

// Resends on top of the first send, so three sends in all: the count goes 0, 1, 2, and the third
// failure reaches GiveUp.
constexpr int kResends = 2;

void HideSendingOverlay() {
  OnlineGameplayScripts* match = OnlineGameplayScripts::instance;
  if (match && match->timerScript && match->timerScript->finishLoading) match->timerScript->finishLoading->SetActive(false);
}

// hasError is written only once the body parses as JSON, so callers must test the returned
// optional as well.
std::optional<SendOnlineDataResult> ReadAnswer(const std::string& body, bool& hasError) {
  try {
    const engine::Json json = engine::Json::parse(body);
    hasError = RequestManager::HasError(json);
    return json.get<SendOnlineDataResult>();
  } catch (const engine::Json::exception& error) {
    engine::DebugLog("Match result: the server's answer could not be read: " + std::string(error.what()));
    return std::nullopt;
  }
}

// No answer after every send: a player who did not trail gets the entry fee back.
void GiveUp() {
  SendOnlineDataWebServices::retryCount = 0;
  HideSendingOverlay();
  OnlineGameplayScripts* match = OnlineGameplayScripts::instance;
  // A draw refunds too: 3 to 3 gives the fee back, 2 to 3 does not.
  if (match && match->playerScore >= match->opponentScore) GetOpponentWebService::RefundFee();
  if (OnlineMenuPopupManager::instance) OnlineMenuPopupManager::instance->ShowNoConnection("");
}

}  // namespace

SendOnlineDataInput SendOnlineDataWebServices::MakeInput(const OnlineData& data, const std::string& key) {
  SendOnlineDataInput input;
  input.Data = EncryptionHelpers::EncryptWithTripleDes(engine::Json(data).dump(), key);
  return input;
}

void SendOnlineDataWebServices::SendData(OnlineData data, bool /*unsent*/) {
  onlineData = std::move(data);
  Send();
}

void SendOnlineDataWebServices::Send() {
  RequestManager::SendRequest(MakeInput(onlineData, GetOpponentWebService::result.Key),
                              *RequestManager::GetWebService(WebServiceName::SendOnlineData),
                              [](const WebRequest&, const std::optional<engine::HttpResponse>& response) { HandleAnswer(response); });
}

void SendOnlineDataWebServices::HandleAnswer(const std::optional<engine::HttpResponse>& response) {
  // An unsuccessful HTTP status is treated like a missing answer and leads to a resend.
  if (!response || !response->IsSuccess()) {
    if (retryCount < kResends) {
      ++retryCount;
      Send();
      return;
    }
    GiveUp();
    return;
  }
  // Any successful HTTP status ends the resends, even if the body turns out to be a refusal.
  retryCount = 0;
  bool hasError = false;
  std::optional<SendOnlineDataResult> answer = ReadAnswer(response->body, hasError);
  if (!answer || hasError) {
    // Refused (or unreadable): no prize and no refund; the area closes.
    HideSendingOverlay();
    OnlineMenuManager::ReturnToHome();
    return;
  }
  result = std::move(*answer);
  Prefs::Set(keys::OnlinePlayCount, Prefs::Get(keys::OnlinePlayCount) + 1);
  HideSendingOverlay();
  BeforeAfterMatchMenu::isBefore = false;
  if (OnlineMenuManager::instance) OnlineMenuManager::instance->GoToBeforeAfterMatchMenu();
  GameManager& game = *GameManager::instance;
  // The server's figure replaces the local count; it is not added to it.
  game.player.ZerandiCount = result.Cookies;
  game.player.Save();
}

}  // namespace tarvix
