/*
 * Runs the prize wheel from the shuffled package to the granted prize. Each activation calls
 * Prepare, which reads the stored match result, fixes selectedPrize and draws the segments and
 * letter tiles. A press goes through RequestRotate to RotateWheel, directly or once the server has
 * answered a paid respin. OnStopped then shows the prize and offers the next spin, and RedeemPrize
 * grants it and closes the wheel. The outcome is settled before the wheel turns, so the animation
 * only has to land on it.
 */
#include "online/OnlineWheelOfChance.h"

#include <algorithm>
#include <charconv>

#include "Helper_Scripts/GameManager.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "WebService_Scripts/WebServices/SendOnlineDataWebServices.h"
#include "WebService_Scripts/WebServices/SpinWheelWebServices.h"
#include "effects/ParticleScripts.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/persian.h"
#include "engine/text/utf8.h"
#include "engine/tween/tweens.h"
#include "engine/util/debug_log.h"
#include "online/InitialOnlineLoadingMenu.h"
#include "online/OnlineMenuPopupManager.h"
#include "online/OnlineWheelRules.h"
#include "rewards/WheelOfChance.h"
#include "story/TutorialScript.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

constexpr std::string_view kSpinText = "بگردون";
constexpr std::string_view kSpinAgainText = "دوباره بگردون";
constexpr std::string_view kSendingText = "در حال ارسال درخواست به سرور...";
constexpr std::string_view kRespinFailedText = "گردش مجدد با خطا مواجه شد";

GameManager& Game() { return *GameManager::instance; }

void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

template <class Widget>
void Show(Widget* widget, bool shown) {
  if (widget) widget->node().SetActive(shown);
}

void SetLabel(engine::Text* label, std::string_view text) {
  if (label) ui::SetText(*label, text);
}

// A coin or league-currency amount; 0 for a value that is not a plain number.
int AmountOf(const WheelOfFortuneItem& item) {
  int amount = 0;
  const auto [end, error] = std::from_chars(item.Value.data(), item.Value.data() + item.Value.size(), amount);
  // The whole string has to be a positive number that fits an int: "500" gives 500, while "5x",
  // "+5", "-5" and an empty value give 0.
  return error == std::errc() && end == item.Value.data() + item.Value.size() && amount > 0 ? amount : 0;
}

// A type number outside 0 to 3, such as 7, counts as an empty item, so the cast never sees an
// unexpected value.
WheelOfFortunePrize TypeOf(const WheelOfFortuneItem& item) {
  return item.Type >= 0 && item.Type <= 3 ? static_cast<WheelOfFortunePrize>(item.Type) : WheelOfFortunePrize::Null;
}

// A reference into the stored match result, not a copy: shuffling it reorders the result itself,
// and each later index lookup sees the same order as the labels.
std::vector<WheelOfFortuneItem>& MatchPackage() { return SendOnlineDataWebServices::result.WheelOfFortune.Package; }

}  // namespace

const std::vector<WheelOfFortuneItem>& OnlineWheelOfChance::package() const { return MatchPackage(); }

// The flag is static and outlives the component, so it is cleared here or it would still read true
// after the scene has gone.
void OnlineWheelOfChance::OnDestroy() {
  isWheelShown = false;
  ReleaseInstance();
}

void OnlineWheelOfChance::OnEnable() { Prepare(); }

// Resets what an earlier opening left behind: angle, running tween, count, captions and fee.
// Widgets are tested before use, so this also runs with none of them wired.
void OnlineWheelOfChance::Prepare() {
  isWheelShown = true;
  isRotating = false;
  if (spinButton) {
    Show(spinButton, true);
    spinButton->interactable = true;
  }
  SetLabel(spinText, kSpinText);
  Show(acceptButton, false);
  Show(feeView, false);
  if (wheel) {
    engine::KillTweens(*wheel);
    wheel->rotationZ = 0;
  }
  isVip_ = InitialOnlineLoadingMenu::instance && InitialOnlineLoadingMenu::instance->selectedMatchType == MatchType::VIP;
  if (isVip_ && TutorialScript::instance) TutorialScript::instance->CheckOnlineWheelOfChanceTutorial();

  const tarvix::WheelOfFortune& won = SendOnlineDataWebServices::result.WheelOfFortune;
  congratText = won.CongratText;
  nextLetterChance_ = won.NextLetterChance;
  // The shuffle has to come before ShowSegments. RotateWheel finds its segment by Id in the
  // current order, so labels drawn earlier would not match where the wheel stops.
  ShufflePackage(MatchPackage());
  const auto prize = PrizeIndex(MatchPackage(), won.PrizeId);
  // The item is copied, so the choice does not depend on its position in the package.
  selectedPrize = prize ? std::optional(MatchPackage()[static_cast<size_t>(*prize)]) : std::nullopt;
  // An answer that names no item of its package cannot be spun: nothing is granted.
  if (!selectedPrize && spinButton) spinButton->interactable = false;
  rotateCount = 0;
  ShowSegments();
  BuildLetterTiles();
  SetLabel(zerandiPrizeText, "+" + std::to_string(SendOnlineDataWebServices::result.CookiePrize));
  Show(nextLetterChanceView, false);
}

void OnlineWheelOfChance::ShowSegments() {
  const auto& items = MatchPackage();
  for (size_t i = 0; i < segmentLabels.size() && i < items.size(); ++i) {
    SetLabel(segmentLabels[i], items[i].Value);
    const WheelOfFortunePrize type = TypeOf(items[i]);
    // An empty item shows no icon, not the one a prize had there on an earlier opening.
    if (type == WheelOfFortunePrize::Null) {
      if (i < segmentIcons.size() && segmentIcons[i]) segmentIcons[i]->node().SetActive(false);
      continue;
    }
    if (i < segmentIcons.size() && segmentIcons[i]) {
      // Empty items have been skipped above; whatever is neither coin nor cookie, such as a
      // letter, gets the star.
      segmentIcons[i]->picture = type == WheelOfFortunePrize::Coin     ? coinPicture
                                 : type == WheelOfFortunePrize::Cookie ? zerandiPicture
                                                                       : starPicture;
      segmentIcons[i]->node().SetActive(true);
    }
    if (segmentLabels[i]) segmentLabels[i]->color = engine::Color::White();
  }
}

void OnlineWheelOfChance::BuildLetterTiles() {
  if (letterContainer)
    for (const auto& tile : letterContainer->children())
      if (!tile->isDestroyed()) engine::Destroy(*tile);
  // The pointers refer to the tiles just destroyed, so they must go even when no new ones are
  // built. Outside a VIP match the list stays empty.
  letterTiles.clear();
  if (!isVip_ || !letterContainer) return;
  const GameWord& word = GetOpponentWebService::result.GameWord;
  // Decoded to code points because a Persian letter takes more than one byte in UTF-8, and tiles
  // and progress are counted in letters.
  const std::u32string letters = engine::DecodeUtf8(word.Word);
  constexpr float kTileStep = 120;
  // Centres the row on the container: four letters start at -120 * 3 / 2 = -180 and sit at -180,
  // -60, 60 and 180.
  const float first = -kTileStep * (static_cast<float>(letters.size()) - 1) / 2;
  // Built from the last letter to the first, left to right: the word reads right to left.
  for (size_t k = 0; k < letters.size(); ++k) {
    const int index = static_cast<int>(letters.size() - 1 - k);
    engine::Node& tile = letterContainer->AddChild("Letter" + std::to_string(index));
    tile.localPosition = {first + kTileStep * static_cast<float>(k), 0, 0};
    auto& prize = tile.AddComponent<LetterPrize>();
    prize.background = &ui::Picture(tile, "Background", prize.inactivePicture, {110, 110}, {0, 0});
    prize.letterText = &ui::Label(tile, "Letter", "", {110, 110}, {0, 4}, 64, engine::Color::Black(), true);
    prize.SetLetter(engine::EncodeUtf8(std::u32string_view(&letters[static_cast<size_t>(index)], 1)));
    // Progress is matched against positions counted from the word's first letter, not against the
    // left-to-right tile number k.
    const bool collected = std::find(word.Progress.begin(), word.Progress.end(), index) != word.Progress.end();
    prize.isActive = collected;
    prize.SetIsActive(collected);
    letterTiles.push_back(&prize);
  }
}

// rotateCount picks the path: at 0 the spin is free and uses the prize from the match result.
// Later it is also the index of the price, so the second spin costs entry 1, 100 coins.
void OnlineWheelOfChance::RequestRotate() {
  if (rotateCount == 0) {
    RotateWheel();
    return;
  }
  if (isRotating || rotateCount >= static_cast<int>(kRespinPrices.size())) return;
  const int price = kRespinPrices[static_cast<size_t>(rotateCount)];
  if (Game().player.CoinCount < price) return;
  Game().DeductCoins(price);
  // isRotating stays false while the server is asked, so the disabled buttons are what holds back
  // a second paid request or accepting the old prize meanwhile.
  SetButtonsInteractable(false);
  engine::ShowToast(engine::PersianDisplay(kSendingText));
  SpinWheelWebServices::Respin([this, price](const std::optional<RespinWheelOfFortuneResult>& answer) {
    // The wheel may have gone with its scene before the answer came; the coins come back then too.
    if (instance != this) {
      if (!answer && GameManager::instance) Game().DeductCoins(-price);
      return;
    }
    OnRespinAnswer(answer, price);
  });
}

void OnlineWheelOfChance::OnRespinAnswer(const std::optional<RespinWheelOfFortuneResult>& answer, int price) {
  // The new prize is looked up in the package already on the wheel. An Id that is not there is
  // treated like a missing answer.
  const std::optional<int> prize = answer ? PrizeIndex(MatchPackage(), answer->WheelOfFortune.PrizeId) : std::nullopt;
  if (!prize) {
    // The previous prize stays selected and can still be accepted.
    engine::ShowToast(engine::PersianDisplay(kRespinFailedText));
    // A negative deduction returns the price. rotateCount has not moved, so another try costs the
    // same.
    Game().DeductCoins(-price);
    SetButtonsInteractable(true);
    return;
  }
  congratText = answer->WheelOfFortune.CongratText;
  nextLetterChance_ = answer->WheelOfFortune.NextLetterChance;
  selectedPrize = MatchPackage()[static_cast<size_t>(*prize)];
  RotateWheel();
}

// The checks come before the count is raised, so a spin that cannot start uses up no step of the
// price ladder.
void OnlineWheelOfChance::RotateWheel() {
  if (isRotating || !selectedPrize || !wheel) return;
  const std::optional<int> segment = PrizeIndex(MatchPackage(), selectedPrize->Id);
  if (!segment) return;
  ++rotateCount;
  Game().PlayWheelRotateClip();
  if (spinButton) PressSpinButton(*spinButton);
  isRotating = true;
  // The tween's target is the node Prepare and HideWheel pass to KillTweens, which ties the spin
  // to those calls.
  engine::RotateTo(*wheel, static_cast<float>(OnlineWheelStopAngle(*segment)), 5, engine::RotateMode::FullTurns)
      .SetEase(engine::Ease::OutSine)
      .SetTarget(*wheel)
      .OnComplete([this] { OnStopped(); });
}

void OnlineWheelOfChance::OnStopped() {
  isRotating = false;
  // The prize is present here: RotateWheel refuses to start without one, and RedeemPrize does not
  // empty it while isRotating is set.
  const WheelOfFortuneItem prize = *selectedPrize;
  if (TypeOf(prize) == WheelOfFortunePrize::Null) {
    Game().PlayFailClip();
  } else {
    if (ParticleScripts::instance) ParticleScripts::instance->SimulateParticle(particleNames::fireworkOrange);
    Game().PlayWheelWinClip();
  }
  SetButtonsInteractable(true);
  Show(acceptButton, true);
  ShowWonPrize(prize);
  if (isVip_) {
    SetLabel(nextLetterChanceText, " " + PercentText(nextLetterChance_) + " درصد ");
    Show(nextLetterChanceView, true);
  } else {
    // Has to follow ShowWonPrize, which shows the spin button for coins and cookies; outside a VIP
    // match there is no respin.
    Show(spinButton, false);
    Show(nextLetterChanceView, false);
  }
  if (AllLettersActive()) Show(nextLetterChanceView, false);
  OfferRespin();
}

void OnlineWheelOfChance::ShowWonPrize(const WheelOfFortuneItem& prize) {
  const WheelOfFortunePrize type = TypeOf(prize);
  if (type == WheelOfFortunePrize::Coin || type == WheelOfFortunePrize::Cookie) {
    Show(spinButton, true);
    Show(acceptAmountText, true);
    Show(acceptPicture, true);
    Show(letterView, false);
    if (acceptPicture) acceptPicture->picture = type == WheelOfFortunePrize::Coin ? coinPicture : zerandiPicture;
    SetLabel(acceptAmountText, prize.Value);
  } else if (type == WheelOfFortunePrize::Letter) {
    // Winning a letter ends the spinning: the button goes, and the fee plate, its child, goes with
    // it.
    Show(spinButton, false);
    Show(acceptAmountText, false);
    Show(acceptPicture, false);
    Show(letterView, true);
    SetLabel(letterText, prize.Value);
  }
}

// Called after the buttons are enabled again, since it narrows that to what the player can pay.
// After the first spin rotateCount is 1 and the fee 100; after the eleventh it equals the ladder's
// size and the button is hidden, so there are at most ten paid respins.
void OnlineWheelOfChance::OfferRespin() {
  if (rotateCount >= static_cast<int>(kRespinPrices.size())) {
    Show(spinButton, false);
    return;
  }
  const int price = kRespinPrices[static_cast<size_t>(rotateCount)];
  SetLabel(feeText, std::to_string(price));
  SetLabel(spinText, kSpinAgainText);
  Show(feeView, true);
  if (spinButton) spinButton->interactable = Game().player.CoinCount >= price;
}

void OnlineWheelOfChance::SetButtonsInteractable(bool interactable) {
  if (spinButton) spinButton->interactable = interactable;
  if (acceptButton) acceptButton->interactable = interactable;
}

// True for an empty list as well, so without tiles OnStopped hides the next-letter chance.
bool OnlineWheelOfChance::AllLettersActive() const {
  return std::all_of(letterTiles.begin(), letterTiles.end(), [](const LetterPrize* tile) { return tile->isActive; });
}

// Lights one unlit tile per prize. Tiles run from the word's last letter to its first, so of two
// equal letters the later one in the word is lit first. With no match left nothing changes, and
// the congratulation is not repeated.
void OnlineWheelOfChance::CollectLetter(const std::string& letter) {
  const auto tile = std::find_if(letterTiles.begin(), letterTiles.end(),
                                 [&](const LetterPrize* each) { return !each->isActive && each->letter == letter; });
  if (tile == letterTiles.end()) return;
  (*tile)->SetIsActive(true);
  if (AllLettersActive() && OnlineMenuPopupManager::instance) OnlineMenuPopupManager::instance->ShowCongratPopup(congratText);
}

void OnlineWheelOfChance::RedeemPrize() {
  if (isRotating || !selectedPrize) return;
  // Taking the prize out empties selectedPrize, so a second press grants nothing.
  const WheelOfFortuneItem prize = *std::exchange(selectedPrize, std::nullopt);
  switch (TypeOf(prize)) {
    case WheelOfFortunePrize::Letter:
      CollectLetter(prize.Value);
      SetButtonsInteractable(false);
      // Returns without reaching the closing steps below; the routine does them after a pause that
      // leaves the lit tile in view.
      StartCoroutine(CloseAfterLetter());
      return;
    case WheelOfFortunePrize::Cookie:
      Game().player.ZerandiCount += AmountOf(prize);
      Game().player.Save();
      break;
    case WheelOfFortunePrize::Coin:
      Game().player.CoinCount += AmountOf(prize);
      Game().player.Save();
      Game().SetUiElements();
      break;
    case WheelOfFortunePrize::Null:
      break;  // nothing to add; the wheel closes all the same, so the player is not left before it
  }
  Celebrate();
  HideWheel();
}

engine::Routine OnlineWheelOfChance::CloseAfterLetter() {
  co_await engine::WaitForSeconds(2);
  Celebrate();
  // Last, because switching the node off ends this routine. If the wheel is hidden during the
  // wait, neither step here runs.
  HideWheel();
}

void OnlineWheelOfChance::Celebrate() {
  Game().PlaySound(engine::AudioClip{"online_getreward_sfx"});
  if (ParticleScripts::instance) ParticleScripts::instance->SimulateParticle(particleNames::Confetti_vertical);
}

void OnlineWheelOfChance::HideWheel() {
  isWheelShown = false;
  if (wheel) engine::KillTweens(*wheel);
  isRotating = false;
  node().SetActive(false);  // its routines end with it
}

}  // namespace tarvix
