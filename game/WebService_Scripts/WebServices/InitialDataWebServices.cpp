#include "WebService_Scripts/WebServices/InitialDataWebServices.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Menu_Scripts/Edition.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "Popup_Scripts/PopupManager.h"
#include "Popup_Scripts/SorryPopup.h"
#include "WebService_Scripts/Models/MessageType.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/util/debug_log.h"

namespace tarvix {
namespace {

constexpr ui::EditionText kServerUpdatingText{
    "با عرض پوزش سرور بازی در حال بروزرسانی \r\n است لطفا چند دقیقه دیگر برای بازی \r\n در بخش آنلاین تلاش کنید",
    "Sorry, the game server is being updated.\nPlease try the online area again\nin a few minutes."};

bool OnScreen(std::string_view scene) { return engine::Runtime::Current().scenes().activeSceneName() == scene; }

// The follow-up runs once: a later answer that shares it finds it gone.
void RunAfterInitialAction() {
  if (auto action = std::exchange(InitialDataWebServices::afterInitialAction, nullptr)) action();
}

void HideMainMenuLoading() {
  if (!IsMainMenuScene(engine::Runtime::Current().scenes().activeSceneName()) || !MainMenuScript::instance) return;
  if (engine::Node* panel = MainMenuScript::instance->loadingPanel) panel->SetActive(false);
}

struct Answer {
  GetInitialDataResult record;
  bool hasError = false;
};

// None when the body is not an object of the answer's shape (reading a record refuses any
// other JSON); the reason goes to the log.
std::optional<Answer> ReadAnswer(const std::string& body) {
  try {
    const engine::Json json = engine::Json::parse(body);
    return Answer{json.get<GetInitialDataResult>(), RequestManager::HasError(json)};
  } catch (const engine::Json::exception& error) {
    engine::DebugLog("Initial data: the server's answer could not be read: " + std::string(error.what()));
    return std::nullopt;
  }
}

// A refusal's own steps; true when handling ends with them.
bool EndsOnRefusal(std::string_view message) {
  if (IsMessage(message, MessageType::NewClientCode)) {
    GameManager::instance->ResetGame();
    return true;
  }
  if (OnScreen("SplashScreen")) {
    if (!IsMessage(message, MessageType::UserNotFound)) return false;
    RunAfterInitialAction();  // no account yet: start-up goes on
    return true;
  }
  if (!InitialDataWebServices::gotoOnline) return false;
  if (SorryPopup::instance != nullptr) SorryPopup::instance->ShowPopup(kServerUpdatingText);
  return true;
}

// The server no longer holds the token: the player has no account from now on.
void ForgetCredentials(GameManager& game) {
  game.playerExtra.UserToken = "";
  game.player.UserName = "";
  game.player.Password = "";
  game.player.Save();
}

bool Contains(const std::vector<int64_t>& ids, int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Rewards join the unclaimed ones, since a later answer replaces `result` before the menu's popup
// may have shown them. The server sends a reward until an answer to its acknowledgement comes, so
// one may arrive again: it is stored once, by its number (older servers number none and send each
// once). `acknowledged` are the numbers the request carried: this answer shows the server has them.
void TakeStanding(GameManager& game, const GetInitialDataResult& answer, const std::vector<int64_t>& acknowledged) {
  game.player.ZerandiCount = answer.Cookies;
  game.playerExtra.ReferralCode = answer.ReferralCode;
  auto& received = game.playerExtra.ReceivedReferrals;
  std::erase_if(received, [&](int64_t id) { return Contains(acknowledged, id); });
  auto& unclaimed = game.playerExtra.UnclaimedReferralCoins;
  for (const RedisReferralCoins& reward : answer.ReferralCoins) {
    if (reward.Id != 0) {
      const bool stored = Contains(received, reward.Id) ||
                          std::any_of(unclaimed.begin(), unclaimed.end(), [&](const auto& kept) { return kept.Id == reward.Id; });
      if (stored) continue;
      received.push_back(reward.Id);
    }
    unclaimed.push_back(reward);
  }
  game.player.Save();
}

}  // namespace

void InitialDataWebServices::GetInitialData(bool thenOnline, std::function<void()> afterAnswer) {
  gotoOnline = thenOnline;
  afterInitialAction = std::move(afterAnswer);
  GetInitialDataInput input = MakeInput(*GameManager::instance);
  std::vector<int64_t> acknowledged = input.ReceivedReferrals.value_or(std::vector<int64_t>{});
  RequestManager::SendRequest(std::move(input), *RequestManager::GetWebService(WebServiceName::GetInitialData),
                              [acknowledged = std::move(acknowledged)](const WebRequest&, const std::optional<engine::HttpResponse>& response) {
                                HandleAnswer(response, acknowledged);
                              });
}

void InitialDataWebServices::RegisterWithGameManager() {
  GameManager::hooks.sendInitialDataRequest = [](std::function<void()> afterAnswer) { GetInitialData(false, std::move(afterAnswer)); };
}

GetInitialDataInput InitialDataWebServices::MakeInput(GameManager& game) {
  GetInitialDataInput input;
  input.LastCoins = game.player.CoinCount;
  input.LastStages = game.GetLastStagesIds();
  input.ClientCode = game.CheckClientCode();
  input.StoryEpisodeNumber = Prefs::Get(keys::currentEpisode);
  input.Hl = Prefs::Get(keys::Hl);
  input.ReceivedReferrals = game.playerExtra.ReceivedReferrals;
  return input;
}

void InitialDataWebServices::HandleAnswer(const std::optional<engine::HttpResponse>& response,
                                          const std::vector<int64_t>& acknowledged) {
  HideMainMenuLoading();
  std::optional<Answer> answer;
  if (response && response->IsSuccess()) answer = ReadAnswer(response->body);
  if (!answer) {
    RunAfterInitialAction();  // offline: the game goes on with what it has
    return;
  }
  result = std::move(answer->record);
  answeredEnglishEdition = result.isEng;
  if (answer->hasError && EndsOnRefusal(result.Message)) return;

  GameManager& game = *GameManager::instance;
  if (IsMessage(result.Message, MessageType::ForceUpdate)) {
    game.HandleForceUpdate();
    return;
  }
  if (IsMessage(result.Message, MessageType::UserNotFound)) {
    ForgetCredentials(game);
    return;
  }
  // A refusal carries no standing of its own; taking it would zero the player's.
  if (!answer->hasError) {
    TakeStanding(game, result, acknowledged);
    if (gotoOnline) {
      if (MainMenuScript::instance) MainMenuScript::instance->LoadOnlineMode();
    } else if (!result.Presents.empty()) {
      PopupManager::isShowPresentPopup = true;
    }
  }
  result.isEng = false;
  RunAfterInitialAction();
}

}  // namespace tarvix
