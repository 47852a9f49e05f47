/*
 * Fetches the leaderboards through the SendData operation and passes them to the leaderboard
 * screen. The answer is read into a local record first, so a failed, refused or unreadable one
 * leaves the previous result in place.
 */
#include "WebService_Scripts/WebServices/LeaderboardWebServices.h"

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "WebService_Scripts/Models/MessageType.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "engine/util/debug_log.h"
#include "online/LeaderboardScript.h"

namespace tarvix {

void LeaderboardWebServices::GetLeaderboard() {
  RequestManager::SendRequest(MakeInput(*GameManager::instance), *RequestManager::GetWebService(WebServiceName::SendData),
                              [](const WebRequest&, const std::optional<engine::HttpResponse>& response) { HandleAnswer(response); });
}

SendDataInput LeaderboardWebServices::MakeInput(GameManager& game) {
  SendDataInput input;
  input.LastCoins = game.player.CoinCount;
  // Marks this SendData request as a leaderboard fetch.
  input.IsLeaderboard = true;
  input.LastStages = game.GetLastStagesIds();
  input.ClientCode = game.CheckClientCode();
  input.StoryEpisodeNumber = Prefs::Get(keys::currentEpisode);
  return input;
}

void LeaderboardWebServices::HandleAnswer(const std::optional<engine::HttpResponse>& response) {
  // A missing or refused answer leaves the boards empty and the loading text up.
  if (!response || !response->IsSuccess()) return;
  SendDataResult answer;
  try {
    const engine::Json json = engine::Json::parse(response->body);
    // Checked before the record is read, so a refusal ends here whatever its message says.
    if (RequestManager::HasError(json)) return;
    answer = json.get<SendDataResult>();
  } catch (const engine::Json::exception& error) {
    engine::DebugLog("Leaderboard: the server's answer could not be read: " + std::string(error.what()));
    return;
  }
  GameManager& game = *GameManager::instance;
  // Tested before anything is stored: the reset game must not receive this answer's cookie count,
  // and result keeps its earlier value.
  if (IsMessage(answer.Message, MessageType::NewClientCode)) {
    game.ResetGame();
    return;
  }
  result = std::move(answer);
  // The server's count replaces the local one and is saved at once.
  game.player.ZerandiCount = result.Cookies;
  game.player.Save();
  // The screen may be gone by the time the answer comes; result and the count are kept even so.
  if (LeaderboardScript::instance) LeaderboardScript::instance->ShowBoards(result);
}

}  // namespace tarvix
