/*
 * Runs the versus screen from its first slide-in to the hand-over to the before-match view.
 * OnEnable puts the widgets at their starting places and starts Search, which waits and then
 * probes the connection. The probe ends in success, which runs ShowOpponent, or in failed, which
 * reports the lost connection and refunds the fee. The delay and the opponent's details come from
 * GetOpponentWebService::result, so that answer has to be in place before the screen is enabled.
 */
#include "online/OpponentFinderMenu.h"

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "ui/Widgets.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "WebService_Scripts/WebServices/InternetConnection.h"
#include "WebService_Scripts/WebServices/WebServiceRepository.h"
#include "characters/CharacterSelectManager.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "online/BeforeAfterMatchMenu.h"
#include "online/MatchRules.h"
#include "online/OnlineMenuManager.h"
#include "online/OnlineMenuPopupManager.h"

namespace tarvix {

namespace {

void SetX(engine::Node* node, float x) {
  if (node) node->localPosition.x = x;
}

void SlideTo(engine::Node* node, float x, float seconds) {
  if (node) engine::LocalMoveTo(*node, {x, node->localPosition.y, node->localPosition.z}, seconds);
}

void SetLabel(engine::Text* label, std::string_view text) {
  if (label) ui::SetText(*label, text);
}

}  // namespace

std::string OnlineProbeUrl() {
  const auto& config = InitialDataWebServices::result.OnlineConfig;
  if (config && !config->CheckUrl.empty()) return config->CheckUrl;
  const std::string& base = WebServiceRepository::baseUrl();
  const size_t scheme = base.find("://");
  const size_t path = base.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return (path == std::string::npos ? base : base.substr(0, path)) + "/health";
}

void OpponentFinderMenu::OnEnable() {
  if (CharacterSelectManager::instance) CharacterSelectManager::instance->GetOpponentCharacter();
  if (playerPicture) playerPicture->picture = CharacterSelectManager::selectedCharacter.neutralSprite;
  SetLabel(playerName, ShownUserName(GameManager::instance->player.UserName.value_or("")));
  SetLabel(playerRank, "");
  SetX(playerBox, -700);
  SlideTo(playerBox, 0, 1);

  // The box waits at 700, still inactive, so that ShowOpponent only has to activate it and slide
  // it to 0.
  SetX(opponentBox, 700);
  if (opponentPicture) opponentPicture->picture = CharacterSelectManager::opponentCharacter.neutralSprite;
  if (opponentBox) opponentBox->SetActive(false);
  if (loadingPart) loadingPart->SetActive(true);

  SetX(rightLine, 900);
  SetX(leftLine, -900);
  if (versusEmblem) {
    versusEmblem->SetActive(true);
    versusEmblem->localScale = {7.8f, 7.8f, 7.8f};
    // The emblem shrinks to a tenth of its size in 2 s. The two lines start from its completion,
    // so they meet at 0 about 4 s after the screen opened.
    engine::ScaleTo(*versusEmblem, 0.78f, 2).SetEase(engine::Ease::OutBounce).OnComplete([this] {
      SlideTo(leftLine, 0, 2);
      SlideTo(rightLine, 0, 2);
    });
  }
  StartCoroutine(Search());
}

engine::Routine OpponentFinderMenu::Search() {
  // The number is taken before the wait. If the screen is enabled again meanwhile, generation_
  // moves from 1 to 2 and the outcome of search 1 is dropped. The callbacks go through instance
  // instead of this, because the component may be gone when the probe answers.
  const int search = ++generation_;
  co_await engine::WaitForSeconds(GetOpponentWebService::result.Ttf);
  InternetConnection::ProbeInBackground(
      OnlineProbeUrl(),
      [search] {
        if (instance && instance->generation_ == search && instance->node().activeInHierarchy()) instance->success();
      },
      [search] {
        if (instance && instance->generation_ == search && instance->node().activeInHierarchy()) instance->failed();
      });
}

void OpponentFinderMenu::success() { StartCoroutine(ShowOpponent()); }

engine::Routine OpponentFinderMenu::ShowOpponent() {
  Prefs::Set(keys::Hl, true);  // the match counts as not won until it ends
  const GetOpponentResult& opponent = GetOpponentWebService::result;
  SetLabel(opponentName, ShownUserName(opponent.OpponentUserName));
  SetLabel(playerRank, std::to_string(opponent.League));
  SetLabel(opponentRank, opponent.OpponentLeague ? std::to_string(*opponent.OpponentLeague) : "");
  if (opponentBox) opponentBox->SetActive(true);
  SlideTo(opponentBox, 0, 1);
  if (loadingPart) loadingPart->SetActive(false);
  // The slide takes 1 s, which leaves the opponent in view for another second before the screen
  // changes.
  co_await engine::WaitForSeconds(2);
  BeforeAfterMatchMenu::isBefore = true;
  if (OnlineMenuManager::instance) OnlineMenuManager::instance->GoToBeforeAfterMatchMenu();
}

// The loading part stays active and no new search starts here; enabling the screen again is what
// starts one.
void OpponentFinderMenu::failed() {
  if (OnlineMenuPopupManager::instance) OnlineMenuPopupManager::instance->ShowNoConnection("");
  GetOpponentWebService::RefundFee();
}

}  // namespace tarvix
