/*
 * Asks the server for an opponent and turns the answer into a match. HandleAnswer checks the
 * answer, stores it, settles the entry fee and only then tells the loading menu. The fee taken is
 * remembered in chargedFee, which RefundFee later pays back from.
 */
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"

#include <algorithm>
#include <utility>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "cookie/WordText.h"
#include "engine/util/debug_log.h"
#include "online/InitialOnlineLoadingMenu.h"
#include "online/OnlineMenuManager.h"
#include "online/OnlineMenuPopupManager.h"

namespace tarvix {

namespace {

constexpr char kPracticeOpponent[] = "حریف تمرینی";

// Without a popup manager the message is dropped.
void ShowSorry(std::string_view text) {
  if (OnlineMenuPopupManager::instance) OnlineMenuPopupManager::instance->ShowSorryPopup(text);
}

// Every word of the level uses only the wheel's letters, each at most as often as it stands there.
bool WheelSpells(const CookieLevel& level, const std::string& word) {
  // Works on a copy and removes each letter once used, so repeats count: with one A on the wheel,
  // a word with two fails at the second.
  std::vector<std::string> left = level.Letters;
  for (const std::string& letter : SplitLetters(word)) {
    auto found = std::find(left.begin(), left.end(), letter);
    if (found == left.end()) return false;
    left.erase(found);
  }
  return true;
}

// hasError is set only once the body has parsed, so the caller must test for a missing answer as
// well.
std::optional<GetOpponentResult> ReadAnswer(const std::string& body, bool& hasError) {
  try {
    const engine::Json json = engine::Json::parse(body);
    hasError = RequestManager::HasError(json);
    return json.get<GetOpponentResult>();
  } catch (const engine::Json::exception& error) {
    engine::DebugLog("Opponent: the server's answer could not be read: " + std::string(error.what()));
    return std::nullopt;
  }
}

}  // namespace

void GetOpponentWebService::GetOpponent(MatchType matchType) {
  RequestManager::SendRequest(MakeInput(*GameManager::instance, matchType), *RequestManager::GetWebService(WebServiceName::GetOpponent),
                              [](const WebRequest&, const std::optional<engine::HttpResponse>& response) { HandleAnswer(response); });
}

GetOpponentInput GetOpponentWebService::MakeInput(GameManager& game, MatchType matchType) {
  GetOpponentInput input;
  input.LastCoins = game.player.CoinCount;
  input.LastStages = game.GetLastStagesIds();
  input.StoryEpisodeNumber = Prefs::Get(keys::currentEpisode);
  input.MatchType = static_cast<int>(matchType);
  input.Hl = Prefs::Get(keys::Hl);
  return input;
}

bool GetOpponentWebService::IsPlayable(const GetOpponentResult& answer) {
  // The empty checks are needed here and below, since all_of is true for an empty list.
  if (answer.Key.empty() || answer.Levels.empty()) return false;
  return std::all_of(answer.Levels.begin(), answer.Levels.end(), [](const CookieLevel& level) {
    return !level.LevelId.empty() && !level.Letters.empty() && !level.DummyAnswers.empty() &&
           std::all_of(level.DummyAnswers.begin(), level.DummyAnswers.end(),
                       [&level](const std::string& word) { return WheelSpells(level, word); });
  });
}

void GetOpponentWebService::RefundFee() {
  if (chargedFee == 0) return;
  GameManager& game = *GameManager::instance;
  // The exchange zeroes chargedFee while reading it, so a second call stops at the check above and
  // pays nothing.
  game.player.CoinCount += std::exchange(chargedFee, 0);
  game.player.Save();
}

void GetOpponentWebService::HandleAnswer(const std::optional<engine::HttpResponse>& response) {
  // Comes before every check, so the loading picture goes away however the answer turns out.
  if (OnlineMenuManager::instance) OnlineMenuManager::instance->HideLoading();
  if (!response || !response->IsSuccess()) {
    ShowSorry(kOnlineServerProblemText);
    return;
  }
  bool hasError = false;
  std::optional<GetOpponentResult> answer = ReadAnswer(response->body, hasError);
  // A broken answer, or levels the wheel cannot play, is the server's fault as a refusal is; no
  // fee is charged for either.
  if (!answer || hasError || !IsPlayable(*answer)) {
    ShowSorry(kOnlineServerUpdatingText);
    return;
  }
  // Stored before the fee is looked at: the new answer stays in result even when the player is
  // sent home for lack of coins.
  result = std::move(*answer);

  GameManager& game = *GameManager::instance;
  const int playCount = Prefs::Get(keys::OnlinePlayCount);
  InitialOnlineLoadingMenu* menu = InitialOnlineLoadingMenu::instance;
  // The fee follows the menu's selection at the time of the answer, not the match type that was
  // sent; without a menu it is the Normal fee.
  const int fee = EntryFee(menu ? menu->selectedMatchType : MatchType::Normal);
  // A play count of 0 means a free match, so the balance does not matter then.
  if (playCount != 0 && game.player.CoinCount < fee) {
    OnlineMenuManager::ReturnToHome();
    return;
  }
  // Cleared first so that a free match after a paid one leaves no old fee to refund.
  chargedFee = 0;
  if (playCount > 0) {
    game.player.CoinCount -= fee;
    game.player.Save();
    chargedFee = fee;
  } else {
    // The free match shows this name in place of the one the server sent.
    result.OpponentUserName = kPracticeOpponent;
  }
  if (menu) menu->OpponentFound();
  // Cleared only here: after an answer that ended earlier the stored flag is unchanged, and the
  // next request sends it again.
  Prefs::Set(keys::Hl, false);
}

}  // namespace tarvix
