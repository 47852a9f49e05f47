/*
 * Runs a spin from the button press to the payout. CreatePrizeList fills the prizes that
 * RotateWheel reads, so it has to come first; ShowWheel then opens the overlay and starts the
 * lamps. RotateWheel settles the prize before the wheel moves, so the turning only displays a
 * result already held in selectedPrize. When the tween ends, ShowPrize pays out, pauses, hides the
 * wheel and hands over to the popup's character.
 */
#include "rewards/WheelOfChance.h"

#include <algorithm>
#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/LevelFinishCharacter.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "effects/ParticleScripts.h"
#include "engine/tween/tweens.h"
#include "engine/util/debug_log.h"
#include "engine/util/random.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

std::string WonCaption(const PrizeItem& prize) {
  if (prize.PrizeType == PrizeTypes::Null || prize.Amount == 0) return "پوچ! این بار چیزی نبردی";
  const char* unit = prize.PrizeType == PrizeTypes::Zerandi ? " زرندی" : " سکه";
  return "بردی: " + std::to_string(prize.Amount) + unit;
}

}  // namespace

void WheelOfChance::CreatePrizeList(int /*levelNumber*/) {
  for (int i = 0; i < kWheelSegmentCount; ++i) {
    allPrizes[i] = {PrizeTypes::Coin, kWheelSegments[i].amount, kWheelSegments[i].chance};
    // Labels are optional: if prizeText is shorter than the prize list, the remaining segments
    // keep their prizes without a label.
    if (i < static_cast<int>(prizeText.size()))
      ui::SetText(*prizeText[i], allPrizes[i].Amount == 0 ? "پوچ" : std::to_string(allPrizes[i].Amount));
  }
  ResetWheel();
}

void WheelOfChance::ShowWheel() {
  // Over the level-finish popup, wherever its screen has put it.
  if (const LevelFinishPopup* popup = LevelFinishPopup::instance; popup && popup->node().parent() == node().parent())
    node().drawOrder = std::max(node().drawOrder, popup->node().drawOrder + 1);
  // AnimateLamps loops only while the container is active in the hierarchy, so the container is
  // activated before the routine starts.
  wheelContainer->SetActive(true);
  ResetWheel();
  // Stopping the previous routine keeps two of them from driving the same lamps when the wheel is
  // shown twice in a row.
  StopCoroutine(lamps_);
  lamps_ = StartCoroutine(AnimateLamps());
}

void WheelOfChance::ResetWheel() {
  for (engine::Image* background : buttonBGs) background->color.a = 1;
  rotateButton->interactable = true;
  // WheelStopAngle gives an angle measured from zero rotation, so each spin has to start from zero
  // to make its full turns and stop on the chosen segment.
  wheel->rotationZ = 0;
  if (wonText) wonText->text.clear();
}

void WheelOfChance::HideWheel() {
  wheelContainer->SetActive(false);
  // The routine stops before the lamps are switched off, so it cannot light one again afterwards.
  StopCoroutine(lamps_);
  for (engine::Image* lamp : frameLights) SetLamp(*lamp, false);
}

void WheelOfChance::RotateWheel() {
  // Ignores presses while the wheel turns. After the stop the button itself stays disabled until
  // ResetWheel.
  if (isRotating) return;
  GameManager::instance->PlayWheelRotateClip();
  for (engine::Image* background : buttonBGs) background->color.a = 0.3f;
  PressSpinButton(*rotateButton);
  isRotating = true;

  const int draw = engine::Random::Range(1, 100);
  const LevelFinishPopup* popup = LevelFinishPopup::instance;
  // LevelNumber 3 is the fourth level, counting from zero. The level is known only through the
  // popup, so without one the draw decides.
  const bool fourthCookieLevel = GameManager::instance->selectedMode == GameplayModes::CookieMode &&
                                 popup != nullptr && popup->level.LevelNumber == 3;
  const int segment = ChooseWheelSegment(draw, fourthCookieLevel);
  selectedPrize = allPrizes[segment];
  engine::DebugLog("Wheel Index => " + std::to_string(segment));
  // The angle is drawn inside the winning segment, so the stop varies while the prize does not:
  // segment 2 gives angles within 120 to 179.
  const int drawnAngle = engine::Random::Range(kWheelSegmentDegrees * segment,
                                               kWheelSegmentDegrees * segment + kWheelSegmentDegrees - 1);
  engine::DebugLog("Random Angle: " + std::to_string(drawnAngle));
  engine::RotateTo(*wheel, static_cast<float>(WheelStopAngle(drawnAngle)), 5, engine::RotateMode::FullTurns)
      .SetEase(engine::Ease::OutSine)
      .SetTarget(*wheel)
      .OnComplete([this] {
        isRotating = false;
        StartCoroutine(ShowPrize());
      });
}

// With a popup the amount goes through its level reward; without one it is added straight to the
// player's count. A Null prize adds nothing, but the save and the UI refresh still run.
void WheelOfChance::GrantPrize(const PrizeItem& prize) {
  LevelFinishPopup* popup = LevelFinishPopup::instance;
  GameManager& game = *GameManager::instance;
  if (prize.PrizeType == PrizeTypes::Zerandi) {
    if (popup) popup->AddZerandiReward(prize.Amount);
    else game.player.ZerandiCount += prize.Amount;
  } else if (prize.PrizeType == PrizeTypes::Coin) {
    if (popup) popup->AddCoinReward(prize.Amount);
    else game.player.CoinCount += prize.Amount;
  }
  game.player.Save();
  game.SetUiElements();
  if (prize.PrizeType == PrizeTypes::Coin && popup) popup->WithdrawVideo();
}

engine::Routine WheelOfChance::ShowPrize() {
  // A local copy keeps the prize steady across the pause below, whatever happens to selectedPrize
  // meanwhile.
  const PrizeItem prize = *selectedPrize;
  GameManager& game = *GameManager::instance;
  if (prize.PrizeType == PrizeTypes::Null) {
    game.PlayFailClip();
  } else {
    if (ParticleScripts::instance) ParticleScripts::instance->SimulateParticle(particleNames::fireworkOrange);
    game.PlayWheelWinClip();
  }
  // Paying out and saving come before the two-second pause, so the prize does not depend on this
  // routine reaching its end.
  GrantPrize(prize);
  if (wonText) ui::SetText(*wonText, WonCaption(prize));
  co_await engine::WaitForSeconds(2);
  if (prize.PrizeType == PrizeTypes::Coin) game.PlayGetCoinClip();
  selectedPrize.reset();
  HideWheel();
  if (LevelFinishPopup* popup = LevelFinishPopup::instance; popup && popup->levelFinishCharacter) {
    // Multiples of 20 show the character's prize and other numbers the plain character: 40 calls
    // ShowPrize, 41 calls ShowCharacter.
    if (popup->number % 20 != 0)
      popup->levelFinishCharacter->ShowCharacter();
    else
      popup->levelFinishCharacter->ShowPrize();
  }
}

void WheelOfChance::SetLamp(engine::Image& lamp, bool on) {
  lamp.picture = on ? "wheel_lamp_on" : "wheel_lamp_off";
}

engine::Routine WheelOfChance::AnimateLamps() {
  // The condition is checked once per pass. With 12 lamps a pass takes 7.2 s to light them, 1.2 s
  // to put them out and a 0.5 s rest, 8.9 s in all.
  while (wheelContainer->activeInHierarchy()) {
    for (engine::Image* lamp : frameLights) {
      SetLamp(*lamp, true);
      co_await engine::WaitForSeconds(0.6);
    }
    for (engine::Image* lamp : frameLights) {
      SetLamp(*lamp, false);
      co_await engine::WaitForSeconds(0.1);
    }
    co_await engine::WaitForSeconds(0.5);
  }
}

void WheelBGLight::OnEnable() {
  // Clearing the old tween and angle first means showing the wheel again restarts the turn instead
  // of adding a second tween to the same node.
  engine::KillTweens(node());
  node().rotationZ = 0;
  // 10000 degrees in 1400 s is about 7 degrees a second, or roughly 50 s for a full turn.
  engine::RotateTo(node(), clockWise ? -10000.f : 10000.f, 1400, engine::RotateMode::FullTurns)
      .SetEase(engine::Ease::Linear)
      .SetTarget(node());
}

void PressSpinButton(engine::Button& button) {
  button.interactable = false;
  engine::Node& node = button.node();
  engine::Sequence press = engine::NewSequence();
  // Both moves are relative and cancel out, so the button ends where it started, wherever its
  // screen placed it.
  press.Append(engine::LocalMoveTo(node, engine::Axis::Y, -25, 0.2f).SetRelative());
  press.Append(engine::LocalMoveTo(node, engine::Axis::Y, 25, 0.2f).SetRelative());
  press.SetTarget(node);
}

}  // namespace tarvix
