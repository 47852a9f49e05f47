/*
 * Fills the screen when it is enabled, from the static isBefore flag: PrepareBefore shows both
 * players and the countdown, PrepareAfter shows the result. Update then runs the clock and, before
 * a match, moves on to gameplay at zero. After a match the scores from OnlineGameplayScripts
 * decide outcome_, which picks the pictures, colours, sound and buttons. A win leads to GetPrize,
 * which pays coins and zerandi for a normal match and opens the wheel for other types. The match
 * type comes from InitialOnlineLoadingMenu, so prize and rematch fee follow the choice made there.
 */
#include "online/BeforeAfterMatchMenu.h"

#include <charconv>
#include <cmath>

#include "Helper_Scripts/GameManager.h"
#include "story/TutorialScript.h"
#include "ui/Widgets.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "WebService_Scripts/WebServices/SendOnlineDataWebServices.h"
#include "characters/CharacterSelectManager.h"
#include "effects/ParticleScripts.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/text/persian.h"
#include "engine/tween/tweens.h"
#include "online/InitialOnlineLoadingMenu.h"
#include "online/OnlineGameplayScripts.h"
#include "online/OnlineMenuManager.h"
#include "online/OnlineMenuPopupManager.h"

namespace tarvix {

namespace {

const engine::Color kDrawColor = engine::Color::Bytes(0xFF, 0xDB, 0x00);
const engine::Color kLoserColor = engine::Color::Bytes(0xC8, 0x24, 0x00);
const engine::Color kWinnerColor = engine::Color::Bytes(0x2E, 0xA5, 0x19);

// This helper and the three after it skip a null pointer, because the widget fields start out null
// and may be left unset.
void SetLabel(engine::Text* label, std::string_view text) {
  if (label) ui::SetText(*label, text);
}

void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void Tint(engine::Image* box, engine::Color color) {
  if (box) box->color = color;
}

void SetPortrait(engine::Image* portrait, const std::string& picture) {
  if (portrait) portrait->picture = picture;
}

// Counts as a normal match when the match-type screen does not exist; both the prize and the
// rematch fee depend on this answer.
MatchType SelectedType() {
  return InitialOnlineLoadingMenu::instance ? InitialOnlineLoadingMenu::instance->selectedMatchType : MatchType::Normal;
}

// How each outcome shows: the versus picture, both poses, both score boxes and the cue.
struct OutcomeLook {
  int picture;
  // Pointers to members let one table serve both characters: the same entry is applied to the
  // player's look and to the opponent's.
  std::string CharacterLook::*playerPose;
  std::string CharacterLook::*opponentPose;
  engine::Color playerColor, opponentColor;
  const char* cue;
};

// The picture number is an index into outcomePictures, so the two must change together: a loss has
// 0, "outcome_lose", with a sad player in red and a happy opponent in green. A value other than
// Draw or Loss gets the win look.
const OutcomeLook& LookOf(MatchOutcome outcome) {
  static const OutcomeLook draw{1, &CharacterLook::neutralSprite, &CharacterLook::neutralSprite, kDrawColor, kDrawColor, "online_draw_sfx"};
  static const OutcomeLook loss{0, &CharacterLook::sadSprite, &CharacterLook::happySprite, kLoserColor, kWinnerColor, "online_lose_sfx"};
  static const OutcomeLook win{2, &CharacterLook::happySprite, &CharacterLook::sadSprite, kWinnerColor, kLoserColor, "online_win_sfx"};
  return outcome == MatchOutcome::Draw ? draw : outcome == MatchOutcome::Loss ? loss : win;
}

std::string LeagueText(std::optional<int> league) { return league ? std::to_string(*league) : std::string(); }

}  // namespace

// Accepts only a first package value that is a positive whole number from end to end. "250" gives
// 250, while "", "250x", "-5" and a number too large for int give 0.
int CoinPrizeOf(const SendOnlineDataResult& result) {
  const auto& package = result.WheelOfFortune.Package;
  if (package.empty()) return 0;
  const std::string& value = package.front().Value;
  int coins = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), coins);
  return error == std::errc() && end == value.data() + value.size() && coins > 0 ? coins : 0;
}

// Runs on each showing, so isBefore must be set before the node is activated. The time is reset
// here because the component keeps its old value between showings.
void BeforeAfterMatchMenu::OnEnable() {
  if (isBefore) PrepareBefore();
  else PrepareAfter();
  time = 10;
  // The first visit's talk holds the countdown until it has been read.
  if (TutorialScript* tutorial = TutorialScript::instance; isBefore && tutorial)
    isTutorial = tutorial->CheckBeforeMatchTutorial([this] { isTutorial = false; });
}

// Reads the stored opponent answer and both chosen characters, so these must be filled before the
// screen opens. The answer carries both leagues: League is the player's, and OpponentLeague may be
// absent, which leaves an empty label.
void BeforeAfterMatchMenu::PrepareBefore() {
  const GetOpponentResult& opponent = GetOpponentWebService::result;
  SetPortrait(playerPortrait, CharacterSelectManager::selectedCharacter.neutralSprite);
  SetLabel(playerName, ShownUserName(GameManager::instance->player.UserName.value_or("")));
  SetLabel(playerLeague, std::to_string(opponent.League));
  SetPortrait(opponentPortrait, CharacterSelectManager::opponentCharacter.neutralSprite);
  SetLabel(opponentName, ShownUserName(opponent.OpponentUserName));
  SetLabel(opponentLeague, LeagueText(opponent.OpponentLeague));
  Show(buttons, false);
  Show(resultGroup, false);
  Show(countdownText ? &countdownText->node() : nullptr, true);
  Show(leagueBoxes, true);
  // Picture 3 is the versus sign. The scale goes back to 1 because the animation in PrepareAfter
  // leaves the same image at 1.2.
  if (versusImage) {
    versusImage->picture = outcomePictures[3];
    versusImage->node().localScale = {1, 1, 1};
  }
}

void BeforeAfterMatchMenu::PrepareAfter() {
  // Reverses the false that InitialOnlineLoadingMenu::OpponentFound sets when an opponent is
  // found.
  if (OnlineMenuManager::instance) OnlineMenuManager::instance->canLoseFocus = true;
  Show(buttons, true);
  Show(resultGroup, true);
  Show(countdownText ? &countdownText->node() : nullptr, false);

  // With no match object both scores are 0, which gives a draw.
  const OnlineGameplayScripts* match = OnlineGameplayScripts::instance;
  const int player = match ? match->playerScore : 0;
  const int opponent = match ? match->opponentScore : 0;
  SetLabel(playerScoreText, std::to_string(player));
  SetLabel(opponentScoreText, std::to_string(opponent));

  const CharacterLook& mine = CharacterSelectManager::selectedCharacter;
  const CharacterLook& theirs = CharacterSelectManager::opponentCharacter;
  GameManager& game = *GameManager::instance;
  // The outcome is settled first, since the saved record, the look and the prize below all depend
  // on it.
  outcome_ = DecideOutcome(player, opponent);
  if (OnlineGameplayScripts::instance) OnlineGameplayScripts::instance->SaveOnlineRecords(static_cast<int>(outcome_));
  const OutcomeLook& shown = LookOf(outcome_);
  // Must come before the win branch: on a draw or loss it hides the prize box, and on a win it
  // leaves the box for that branch to decide.
  ShowOutcome(shown.picture, outcome_ == MatchOutcome::Win);
  SetPortrait(playerPortrait, mine.*shown.playerPose);
  SetPortrait(opponentPortrait, theirs.*shown.opponentPose);
  Tint(playerScoreBox, shown.playerColor);
  Tint(opponentScoreBox, shown.opponentColor);
  game.PlaySound(engine::AudioClip{shown.cue});
  if (outcome_ == MatchOutcome::Win) {
    if (ParticleScripts::instance) ParticleScripts::instance->SimulateParticle(particleNames::Confetti);
    if (TutorialScript::instance) TutorialScript::instance->CheckAfterMatchTutorial();
    // Only a normal win lists its prize here. For a pro or VIP win the box stays hidden and the
    // claim button leads to the wheel.
    const bool normal = SelectedType() == MatchType::Normal;
    Show(prizeBox, normal);
    if (normal) {
      const SendOnlineDataResult& result = SendOnlineDataWebServices::result;
      SetLabel(coinPrizeText, std::to_string(CoinPrizeOf(result)));
      SetLabel(zerandiPrizeText, "+ " + std::to_string(result.CookiePrize));
    }
  }
  SetLabel(rematchPriceText, std::to_string(EntryFee(SelectedType())));
  if (versusImage) {
    engine::Node& image = versusImage->node();
    // Stops an animation still running from an earlier showing, so that two do not drive the same
    // scale. The image then shrinks to almost nothing and springs up to 1.2.
    engine::KillTweens(image);
    engine::Sequence grow = engine::NewSequence();
    grow.Append(engine::ScaleTo(image, 0.01f, 0.01f)).Append(engine::ScaleTo(image, 1.2f, 2).SetEase(engine::Ease::OutElastic));
    grow.SetTarget(image);
  }
}

// The claim button and the two buttons for going on are never shown together here: a win offers
// the claim first, and GetPrize then swaps them.
void BeforeAfterMatchMenu::ShowOutcome(int picture, bool prizeToClaim) {
  if (versusImage) versusImage->picture = outcomePictures[static_cast<size_t>(picture)];
  Show(claimButton, prizeToClaim);
  Show(returnHomeButton, !prizeToClaim);
  Show(findMatchButton, !prizeToClaim);
  if (!prizeToClaim) Show(prizeBox, false);
}

// The clock uses unscaled time, so a changed game time scale does not affect it. It stands still
// while the tutorial talk is open.
void BeforeAfterMatchMenu::Update() {
  if (!isTutorial) time -= engine::Runtime::Current().time().unscaledDeltaTime;
  if (!isBefore) return;
  if (time <= 0) {
    if (OnlineMenuPopupManager::instance) OnlineMenuPopupManager::instance->CloseAllPopups();
    if (OnlineMenuManager::instance) OnlineMenuManager::instance->GoToGameplayMenu();
    return;
  }
  // Rounds down, so 9.98 shows 9 and the last second shows 0 before the screen changes.
  if (countdownText) countdownText->text = engine::PersianDisplay(std::to_string(static_cast<int>(std::floor(time))));
}

// Swaps the buttons before anything is paid, so a second press cannot claim the same prize again.
void BeforeAfterMatchMenu::GetPrize() {
  Show(claimButton, false);
  Show(prizeBox, false);
  Show(returnHomeButton, true);
  Show(findMatchButton, true);
  if (SelectedType() != MatchType::Normal) {
    // The online wheel grants a pro or VIP prize.
    if (OnlineMenuManager::instance) OnlineMenuManager::instance->ShowWheelOfFortune();
    return;
  }
  const SendOnlineDataResult& result = SendOnlineDataWebServices::result;
  GameManager& game = *GameManager::instance;
  // Uses the same stored result as the prize labels, so the amount paid matches the amount shown.
  // Save comes after both additions so that coins and zerandi are stored together.
  game.player.CoinCount += CoinPrizeOf(result);
  game.player.ZerandiCount += result.CookiePrize;
  game.player.Save();
  game.PlaySound(engine::AudioClip{"online_getreward_sfx"});
  if (ParticleScripts::instance) ParticleScripts::instance->SimulateParticle(particleNames::Confetti_vertical);
}

// The flag must be cleared before the menu change, because InitialOnlineLoadingMenu::OnEnable
// reads it to skip the choice and look for an opponent. The fee is only compared with the coins
// here, not taken; having exactly the fee is enough.
void BeforeAfterMatchMenu::Rematch() {
  if (InitialOnlineLoadingMenu::instance) InitialOnlineLoadingMenu::instance->isFirstTime = false;
  GameManager& game = *GameManager::instance;
  if (game.player.CoinCount < EntryFee(SelectedType())) {
    game.PlayFailClip();
    return;
  }
  if (OnlineMenuManager::instance) OnlineMenuManager::instance->GoToInitialOnlineLoadingMenu();
}

void BeforeAfterMatchMenu::ReturnHome() { OnlineMenuManager::ReturnToHome(); }

}  // namespace tarvix
