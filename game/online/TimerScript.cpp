/*
 * Counts the match down once per frame and ends it when the time is used up. The clock stands
 * still during a pause, and in the tutorial the display still updates but no time is taken off.
 * Both sound cues latch their flag, so each plays once until ResetCues.
 */
#include "online/TimerScript.h"

#include <cmath>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/SoundManager.h"
#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "online/OnlineGameplayScripts.h"

namespace tarvix {

namespace {

const engine::AudioClip kTickTock{"online_ticktack_sfx"};

}  // namespace

double GameTime() {
  const auto& config = InitialDataWebServices::result.OnlineConfig;
  // Gives 0 without a configuration, which is why Update checks the length before dividing by it.
  return config ? config->GameTime : 0;
}

void TimerScript::OnEnable() { timerr = GameTime(); }

void TimerScript::Update() {
  OnlineGameplayScripts* match = OnlineGameplayScripts::instance;
  if (match == nullptr || match->isPause) return;
  if (!match->isTutorial) timerr -= engine::Runtime::Current().time().unscaledDeltaTime;
  // Rounded up, so 8.2 s reads as 9 and 0 appears only when no time is left.
  if (timerText) timerText->text = std::to_string(static_cast<int>(std::ceil(std::max(timerr, 0.0))));
  if (timerFill && GameTime() > 0) timerFill->fillAmount = static_cast<float>(std::clamp(timerr / GameTime(), 0.0, 1.0));
  if (!zabihtalk && timerr < 30) {
    zabihtalk = true;
    if (SoundManager::instance) {
      // A tie counts as not behind and gets the green clip.
      if (match->playerScore < match->opponentScore) SoundManager::instance->PlayRedZabihClip(12);
      else SoundManager::instance->PlayGreenZabihClip(12);
    }
  }
  if (!tiktak && timerr < 9) {
    tiktak = true;
    if (GameManager::instance) GameManager::instance->PlaySound(kTickTock);
  }
  // Exactly 0 doesn't end the match yet; the time has to drop below it.
  if (timerr < 0) {
    timerr = 0;
    if (finishLoading) finishLoading->SetActive(true);
    match->FinishMatch();
  }
}

}  // namespace tarvix
