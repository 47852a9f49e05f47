/*
 * Counts extra words toward a coin prize and plays the cup's animations. AddToCounter stores each
 * new count and starts the shake at the threshold; a tap then runs ReleasePrize, whose coroutine
 * flies the coins, pays and sets up the next prize. The list of last-level words is stored
 * separately and does not affect the counter.
 */
#include "cookie/CupDummyAnswer.h"

#include "Helper_Scripts/Constants.h"
#include "Helper_Scripts/Prefs.h"
#include "Level_Scripts/CoinBoxScript.h"
#include "cookie/CookieProgress.h"
#include "engine/text/persian.h"
#include "engine/tween/tweens.h"

namespace tarvix {

namespace {

constexpr char kShakeId[] = "cupShake";

}  // namespace

void CupDummyAnswer::Awake() {
  ClaimInstance(this);
  // Taken before Start runs the first pulse, so it is the true resting scale.
  restScale_ = node().localScale;
}

void CupDummyAnswer::Start() {
  counter = Prefs::Get(keys::dummyAnswerCounter);
  currentCupPrizeCount = GetCupPrizeCount();
  if (counter >= currentCupPrizeCount) ShakeTheCup();
  SetCounterText();
}

int CupDummyAnswer::GetCupPrizeCount() {
  return Helper_Scripts::Constants::CupPrizeWordCountFor(Prefs::Get(keys::CupPrizeClaimedCount));
}

void CupDummyAnswer::AddToCounter() {
  ++counter;
  if (counter >= currentCupPrizeCount) ShakeTheCup();
  Prefs::Set(keys::dummyAnswerCounter, counter);
  SetCounterText();
}

void CupDummyAnswer::ReleasePrize() {
  // The counter drops only after the flight, so without releasing_ a second tap would pay twice.
  if (counter < currentCupPrizeCount || releasing_) return;
  engine::KillTweens(kShakeId);
  isShaking = false;
  // Killing the shake can leave the cup tilted mid-swing.
  node().rotationZ = 0;
  releasing_ = true;
  StartCoroutine(FlyCoins());
}

engine::Routine CupDummyAnswer::FlyCoins() {
  if (coinContainer) coinContainer->SetActive(true);
  engine::Vec3 target = coinBox ? coinBox->worldPosition() : node().worldPosition();
  for (engine::Node* coin : coins) {
    coin->SetActive(true);
    coin->SetWorldPosition(node().worldPosition());
    engine::MoveTo(*coin, target, 0.4f).OnComplete([coin] { coin->SetActive(false); });
    co_await engine::WaitForSeconds(0.15);
  }
  // Six coins take 6 x 0.15 + 0.4 = 1.3 s before the payout.
  co_await engine::WaitForSeconds(0.4);  // the last coin arrives
  if (coinContainer) coinContainer->SetActive(false);
  if (CoinBoxScript::instance) CoinBoxScript::instance->IncrementCoins(kPrizeCoins);
  // Subtracting keeps the surplus: 12 words against a need of 10 leave 2 for the next prize.
  counter -= currentCupPrizeCount;
  // Must be stored before GetCupPrizeCount, which reads it to find the next threshold.
  Prefs::Set(keys::CupPrizeClaimedCount, Prefs::Get(keys::CupPrizeClaimedCount) + 1);
  currentCupPrizeCount = GetCupPrizeCount();
  Prefs::Set(keys::dummyAnswerCounter, counter);
  SetCounterText();
  releasing_ = false;
  if (counter >= currentCupPrizeCount) ShakeTheCup();
}

void CupDummyAnswer::ShakeTheCup() {
  // AddToCounter calls this for each word past the threshold; without the check, endless shakes
  // would pile up.
  if (isShaking) return;
  isShaking = true;
  engine::Sequence shake = engine::NewSequence();
  shake.Append(engine::RotateTo(node(), 4, 0.1f)).Append(engine::RotateTo(node(), -4, 0.1f));
  shake.SetLoops(-1).SetId(kShakeId).SetTarget(node());
}

void CupDummyAnswer::SetCounterText() {
  if (answerCounterText) {
    // The separator is drawn smaller than the two counts, whatever size the label has.
    const int separatorSize = static_cast<int>(answerCounterText->fontSize * 0.7f);
    answerCounterText->text = engine::PersianDisplay(std::to_string(counter)) + "<size=" +
                              std::to_string(separatorSize) + "> / </size>" +
                              engine::PersianDisplay(std::to_string(currentCupPrizeCount));
  }
  engine::Node& cup = node();
  engine::Sequence pulse = engine::NewSequence();
  // Both scales derive from restScale_, not the current scale, so overlapping pulses do not
  // enlarge the cup.
  pulse.Append(engine::ScaleTo(cup, restScale_ * 1.3f, 0.1f)).Append(engine::ScaleTo(cup, restScale_, 0.8f));
  pulse.SetTarget(cup);
}

void CupDummyAnswer::GetLastLevelDummyAnswers() {
  lastLevelDummyAnswers = cookie_progress::LoadWordList(keys::lastLevelDummyAnswers);
}

// Overwrites the stored list with the one in memory, so GetLastLevelDummyAnswers must have loaded
// earlier words first.
void CupDummyAnswer::SaveLastLevelDummyAnswers(const std::string& dummyAnswer) {
  lastLevelDummyAnswers.push_back(dummyAnswer);
  cookie_progress::SaveWordList(keys::lastLevelDummyAnswers, lastLevelDummyAnswers);
}

void CupDummyAnswer::ResetLastLevelDummyAnswers() {
  lastLevelDummyAnswers.clear();
  cookie_progress::SaveWordList(keys::lastLevelDummyAnswers, lastLevelDummyAnswers);
}

}  // namespace tarvix
