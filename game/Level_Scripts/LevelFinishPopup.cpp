/*
 * Stages the end of a solved level. Open() activates the node, which makes OnEnable run the finish
 * sequence: the balances before the reward are shown, PlanFinish decides what the finish is worth,
 * and the level is then either paid and recorded or, on a replay, only celebrated. The balances
 * live in GameManager's player, while rewardCoin and zerandiReward hold what this finish has paid,
 * so chest, wheel and video prizes build on them. The plan has to be taken before the recordLevel
 * hook runs, because it looks for the level's id in the completed list.
 */
#include "Level_Scripts/LevelFinishPopup.h"

#include <algorithm>
#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/LevelFinishCharacter.h"
#include "Level_Scripts/LevelReward.h"
#include "Level_Scripts/StarScripts.h"
#include "Menu_Scripts/Edition.h"
#include "effects/ParticleScripts.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "rewards/VideoAd_Scripts/VideoAdManager.h"
#include "rewards/WheelOfChance.h"
#include "story/StoryTeller.h"
#include "story/TutorialScript.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

std::string Plus(int amount) { return "+" + std::to_string(amount); }

// The default case serves both donut modes, and it also catches any mode without a case of its
// own.
LevelReward RewardFor(GameplayModes mode, const FinishedLevel& level) {
  switch (mode) {
    case GameplayModes::CookieMode: return CookieLevelReward(level.LevelNumber);
    case GameplayModes::BonzaMode: return BonzaLevelReward(level.answerCount);
    default: return DonutLevelReward(level.LevelNumber, level.answerCount);
  }
}

bool VideoAvailable() {
  return VideoAdManager::instance != nullptr && VideoAdManager::instance->IsAdAvailable();
}

// The second donut variant's levels continue the first's catalog from level 370 on, so the old
// variant's own progress joins the first list there. A second list that shares a level with the
// first is the second donut mode's progress on the same catalog: moving it would double those
// levels in the first list and wipe the second mode, so it stays.
void MergeDonutProgress(Player& player) {
  auto& first = player.DonutMode1FaCompletedLevels;
  auto& second = player.DonutMode2FaCompletedLevels;
  // With first {a, b} and second {c}, nothing is shared and first becomes {a, b, c}. With second
  // {b, c}, the shared b leaves both lists untouched.
  const bool sharesALevel = std::ranges::any_of(second, [&first](const std::string& id) {
    return std::ranges::find(first, id) != first.end();
  });
  if (sharesALevel) return;
  first.insert(first.end(), second.begin(), second.end());
  second.clear();
  player.Save();
}

}  // namespace

void LevelFinishPopup::Open(FinishedLevel finished) {
  level = std::move(finished);
  // A popup that is still showing is hidden first, since activating an active node would not run
  // OnEnable again. The level and opening_ must both be set before the activation below, because
  // the sequence reads them.
  if (node().activeSelf()) node().SetActive(false);
  opening_ = true;
  node().SetActive(true);
}

void LevelFinishPopup::Close() { node().SetActive(false); }

void LevelFinishPopup::OnEnable() {
  if (!opening_) return;  // shown by Open() only
  // The flag is used up here, so enabling the node again without Open() cannot pay the level a
  // second time.
  opening_ = false;
  RunFinishSequence();
}

// Steps 1 to 3: the totals as they are before the reward, and the level's number.
void LevelFinishPopup::ShowTotals() {
  GameManager& game = *GameManager::instance;
  const Player& player = game.player;
  if (hooks.muteMusic) hooks.muteMusic(true);
  levelFinishCharacter->character->SetActive(true);
  // The counters start from the old balances, so this has to run before PayAndRecord changes them.
  // CountTotals later counts on from these figures.
  coinTotal_.emplace(totalCoin).Show(player.CoinCount);
  starTotal_.emplace(totalStar).Show(player.StarCount);
  zerandiTotal_.emplace(totalZerandi).Show(player.ZerandiCount);
  for (engine::Text* added : {addedCoin, addedZerandi, addedStar}) added->text.clear();
  seasonFinishText->node().SetActive(false);
  // Written on replays too, so finding the remaining key answers later still updates the level's
  // status.
  if (game.selectedMode == GameplayModes::CookieMode)
    game.SaveCookieLevelStatus(level.LevelNumber, level.allKeyAnswersFound,
                               game.selectedLang == Lang::En ? "En" : "Fa");
  // LevelNumber is 0-based and number is 1-based: LevelNumber 369 is shown as 370. Calls that need
  // the 0-based value get number - 1.
  number = level.LevelNumber + 1;
  ui::SetText(*levelNumber, "مرحله " + std::to_string(number));
}

// Step 4: what this finish is, taken before the level is recorded.
FinishPlan LevelFinishPopup::Plan() {
  GameManager& game = *GameManager::instance;
  const auto* completed = game.player.CompletedLevels(game.selectedMode, game.selectedLang);
  // A mode without a completed list counts as finished for the first time.
  isReallyFinished = completed == nullptr || std::ranges::find(*completed, level.LevelId) == completed->end();
  FinishFacts facts;
  facts.number = number;
  facts.reallyFinished = isReallyFinished;
  facts.frontier = game.IsLastLevel(number - 1);
  facts.cookieMode = game.selectedMode == GameplayModes::CookieMode;
  facts.englishEdition = IsEnglishEdition();
  facts.tutorialLevel = IsTutorialLevel(number);
  facts.videoAvailable = VideoAvailable();
  // Numbers divisible by 20 get no offer: on a first frontier finish, 40 gives false and 41 gives
  // true. A replay clears any offer left from the previous finish.
  videoOffered_ = isReallyFinished && facts.frontier && number % 20 != 0;
  return PlanFinish(facts);
}

// Steps 6 to 18, for a level finished for the first time.
void LevelFinishPopup::PayAndRecord(const FinishPlan& plan) {
  GameManager& game = *GameManager::instance;
  Player& player = game.player;
  if (StoryTeller::instance != nullptr && StoryTeller::instance->isCurrentLevel)
    StoryTeller::instance->FinishCurrentEpisode();
  // Works only after Plan() has set videoOffered_, because the switch combines its argument with
  // that flag.
  SwitchVideoButton(plan.offerVideo);
  if (plan.clearSavedDiscovered && hooks.clearSavedDiscovered) hooks.clearSavedDiscovered();

  const LevelReward reward = RewardFor(game.selectedMode, level);
  // Assigned, not added, so the sums of an earlier finish do not leak into this one.
  rewardCoin = reward.coins;
  zerandiReward = reward.zerandi;
  ui::SetText(*addedCoin, Plus(rewardCoin));
  ui::SetText(*addedZerandi, Plus(zerandiReward));
  player.CoinCount += rewardCoin;
  player.ZerandiCount += zerandiReward;
  // Recorded before the save, so that the completed level and its coins are stored together.
  if (hooks.recordLevel) hooks.recordLevel();
  player.Save();
  game.SetUiElements();

  if (plan.openWheel && WheelOfChance::instance != nullptr) {
    WheelOfChance::instance->CreatePrizeList(number - 1);
    WheelOfChance::instance->ShowWheel();
  }
  if (plan.seasonCaption) {
    ui::SetText(*seasonFinishText, "تبریک!! فصل " + game.currentSeasonName + " تمام شد");
    seasonFinishText->node().SetActive(true);
  }
  if (plan.celebration == Celebration::Chest)
    levelFinishCharacter->ShowPrize();
  else
    levelFinishCharacter->ShowCharacter();
  // UpdateStars sets StarCount, so it comes before CountTotals, which counts up to it.
  UpdateStars();
  CountTotals();

  if (plan.resetCupAnswers && hooks.resetLastLevelDummyAnswers) hooks.resetLastLevelDummyAnswers();
  if (game.selectedMode == GameplayModes::DonutMode_1 && game.selectedLang == Lang::Fa && level.LevelNumber == 369)
    MergeDonutProgress(player);
}

void LevelFinishPopup::RunFinishSequence() {
  ShowTotals();
  const FinishPlan plan = Plan();
  if (plan.pays) {
    // Paying is limited to this branch, while the tutorial checks and the confetti below also
    // follow a replay.
    PayAndRecord(plan);
  } else {  // a replay: nothing is paid or saved
    SwitchVideoButton(false);
    levelFinishCharacter->ShowCharacter();
  }
  const GameplayModes mode = GameManager::instance->selectedMode;
  if (TutorialScript* tutorial = TutorialScript::instance) {
    if (mode == GameplayModes::DonutMode_1) tutorial->CheckForTutorialLevelFinish(number);
    if (mode == GameplayModes::CookieMode) tutorial->CheckForTutorialCookieLevelFinish(number);
  }
  if (ParticleScripts::instance != nullptr) ParticleScripts::instance->SimulateParticle(particleNames::Confetti);
}

void LevelFinishPopup::UpdateStars() {
  Player& player = GameManager::instance->player;
  // The total is recomputed and replaces the stored one, so running this twice adds no star twice.
  const int total = StarScripts::totalStars();
  if (total != player.StarCount) {
    ui::SetText(*addedStar, "+1");
    PulseStar();
  }
  player.StarCount = total;
  player.Save();
}

void LevelFinishPopup::PulseStar() {
  engine::Sequence pulse = engine::NewSequence();
  pulse.Append(engine::ScaleTo(*starIcon, 2, 0.5f));
  pulse.Append(engine::ScaleTo(*starIcon, 0.5f, 0.5f));
  // The last step ends at 0.67, the scale at which the view builds the icon, so the pulse leaves
  // it at its normal size.
  pulse.Append(engine::ScaleTo(*starIcon, 0.67f, 0.5f));
  pulse.SetTarget(*starIcon);
}

void LevelFinishPopup::ShowRewardCoin() { ui::SetText(*addedCoin, Plus(rewardCoin)); }

void LevelFinishPopup::CountTotals() {
  const Player& player = GameManager::instance->player;
  // The counters are empty until ShowTotals has run once, hence the tests.
  if (coinTotal_) coinTotal_->CountTo(player.CoinCount);
  if (zerandiTotal_) zerandiTotal_->CountTo(player.ZerandiCount);
  if (starTotal_) starTotal_->CountTo(player.StarCount);
}

void LevelFinishPopup::AddPrizeToCoins() {
  // The + 1 lets the draw reach kChestDrawMax itself, as Range leaves out its upper bound for
  // integers.
  const int prize = ChestPrize(number, engine::Random::Range(kChestDrawMin, kChestDrawMax + 1));
  rewardCoin += prize;
  ShowRewardCoin();
  GameManager& game = *GameManager::instance;
  game.player.CoinCount += prize;
  game.player.Save();
  game.SetUiElements();  // the coins have just flown into the box
  CountTotals();
}

void LevelFinishPopup::AddCoinReward(int coins) {
  // Added to the running sum, so the label shows one figure: a level reward of 16 and a prize of
  // 50 read +66.
  rewardCoin += coins;
  ShowRewardCoin();
  GameManager::instance->player.CoinCount += coins;
  CountTotals();
}

void LevelFinishPopup::AddZerandiReward(int zerandi) {
  zerandiReward += zerandi;
  ui::SetText(*addedZerandi, Plus(zerandiReward));
  GameManager::instance->player.ZerandiCount += zerandi;
  CountTotals();
}

void LevelFinishPopup::DoublePrize() {
  GameManager& game = *GameManager::instance;
  // Triples the reward despite its name. With rewardCoin at 16, those 16 are already in the
  // balance, so 32 more are added and the label then shows +48. The multiplication must come after
  // this line.
  game.player.CoinCount += 2 * rewardCoin;
  game.player.Save();
  game.SetUiElements();
  WithdrawVideo();
  rewardCoin *= 3;
  ShowRewardCoin();
  CountTotals();
}

void LevelFinishPopup::WithdrawVideo() {
  // Cleared before the switch, so that a later SwitchVideoButton(true) cannot bring the button
  // back.
  videoOffered_ = false;
  SwitchVideoButton(false);
}

void LevelFinishPopup::EnableButtons(bool isActive) { nextLevelButton->node().SetActive(isActive); }

void LevelFinishPopup::ShowAd() {
  if (VideoAdManager::instance != nullptr) VideoAdManager::instance->ShowAd();
}

void LevelFinishPopup::SwitchVideoButton(bool isActive) {
  isActive = isActive && videoOffered_;
  // A screen's hook replaces the popup's own handling completely, including the edition test,
  // which applies only to the fallback button.
  if (hooks.enableVideoButton)
    hooks.enableVideoButton(isActive);
  else if (videoButton != nullptr)
    videoButton->node().SetActive(isActive && !IsEnglishEdition());
}

}  // namespace tarvix
