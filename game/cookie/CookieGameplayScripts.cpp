/*
 * Runs the word-connect screen from the opening of a level to its result. The letter wheel's line
 * reports the word as it is traced and then asks for a verdict; JudgeWord classifies it, and
 * ApplyJudgement turns the verdict into sounds, letter looks, revealed tiles, coins and saved
 * words. After each judged word the board is checked for a win, which starts a delayed routine
 * that opens the result popup. Placing a level is left to CookieLevelScript, which calls back into
 * this controller and refills its list of found words. The selected level and the revealed cells
 * are static state that outlives one instance of the screen.
 */
#include "cookie/CookieGameplayScripts.h"

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Helper_Scripts/SoundManager.h"
#include "Level_Scripts/BravoScript.h"
#include "Level_Scripts/CoinBoxScript.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "Level_Scripts/LevelSelectManager.h"
#include "Level_Scripts/SeasonCanvas.h"
#include "Level_Scripts/GameplayBackKey.h"
#include "Menu_Scripts/BackKeyConfirm.h"
#include "Menu_Scripts/Edition.h"
#include "Popup_Scripts/AllLevelsFinishedPanel.h"
#include "cookie/CookieModeScreen.h"
#include "cookie/CookieProgress.h"
#include "cookie/CupDummyAnswer.h"
#include "cookie/LetterContainer.h"
#include "cookie/LetterShake.h"
#include "cookie/SharedCookieScripts.h"
#include "cookie/TileManager.h"
#include "cookie/WordText.h"
#include "effects/ParticleScripts.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/persian.h"
#include "engine/tween/tweens.h"
#include "engine/util/date_time.h"
#include "engine/util/random.h"
#include "hints/CookieHelpScript.h"
#include "rewards/VideoAd_Scripts/VideoAdManager.h"
#include "story/StoryTeller.h"
#include "story/TutorialScript.h"

namespace tarvix {

namespace {

GameManager& Manager() { return *GameManager::instance; }

}  // namespace

bool IsNightTime() {
  engine::DateTime now = engine::DateTime::Now();
  // The offset is added before the hour is cut out, so the day boundary is the local one: 21:10
  // UTC with an offset of 210 minutes becomes 00:40, hour 0, which counts as night.
  auto local = now.instant + std::chrono::minutes(now.offsetMinutes);
  auto hour = std::chrono::floor<std::chrono::hours>(local - std::chrono::floor<std::chrono::days>(local)).count();
  return hour > 18 || hour < 6;
}

// Returns a reference to the level select's own static, so an assignment through it changes the
// pick there too. Zero or less means that nothing was picked.
int& SelectedCookieLevelNumber() { return LevelSelectManager::selectedLevelNumber; }

void CookieGameplayScripts::Awake() {
  ClaimInstance(this);
  LineRendererCookie::receivers[kCookieModeScene] = this;
  // The hook looks the instance up when it is called instead of capturing this, so it does nothing
  // while no screen is current.
  GameManager::hooks.coinDisplays[kCookieModeScene] = [] {
    if (instance) instance->SetUiElements();
  };
}

// Both registrations are removed only if they still belong to this object, so a newer screen that
// has already registered keeps its own. The instance test has to come before ReleaseInstance,
// because it asks whether this object is still the current one.
void CookieGameplayScripts::OnDestroy() {
  if (instance == this) GameManager::hooks.coinDisplays.erase(kCookieModeScene);
  if (auto mine = LineRendererCookie::receivers.find(kCookieModeScene); mine != LineRendererCookie::receivers.end() && mine->second == this)
    LineRendererCookie::receivers.erase(mine);
  ReleaseInstance();
}

void CookieGameplayScripts::Start() {
  GameManager& manager = Manager();
  allCookieLevels = manager.selectedLang == Lang::En ? manager.LoadCookieLevels() : manager.allCookieFaLevels;
  manager.selectedLang = manager.player.CookieModeLang;
  totalNumberOfLevels = static_cast<int>(allCookieLevels.size());
  usedKeyAnswers = cookie_progress::LoadWordList(keys::usedKeyAnswers);
  levelScript = CookieLevelScript{};
  // Only cells revealed while the frontier level is on the board are kept across restarts.
  TileManager::instance->onCellDiscovered = [this](int cell) {
    if (IsFrontierLevel()) AddToDiscveredLetters(cell);
  };
  LoadLevel();
  PlayMusic();
  // Cells restored by the load can already complete the board, and then no further trace would be
  // needed to win it.
  CheckForLevelFinish();
}

// The completed list is refreshed first because its size gives the frontier level: with 7 levels
// completed and no pick, level number 7 opens, shown to the player as level 8. A pick is 1-based,
// so 8 opens the same level.
void CookieGameplayScripts::LoadLevel() {
  GameManager& manager = Manager();
  completedLevelsId = *manager.player.CompletedLevels(GameplayModes::CookieMode, manager.selectedLang);
  int selected = SelectedCookieLevelNumber();
  // Without a pick from level select the frontier level is played.
  int levelNumber = selected > 0 ? selected - 1 : static_cast<int>(completedLevelsId.size());
  // With all of 50 levels completed the count is 50, which is cut to 49, the last level. The inner
  // max keeps the bound at 0 for an empty catalog instead of -1.
  levelNumber = std::min(levelNumber, std::max(totalNumberOfLevels - 1, 0));
  // The result popup muted the music; the level's episode, if one is due, mutes it again.
  if (audioSource) audioSource->SetMute(false);
  levelScript.LoadLevel(levelNumber, allCookieLevels, completedLevelsId);
  SetUiElements();
}

void CookieGameplayScripts::OnLevelLoading(int levelNumber) {
  // Rearms CheckForLevelFinish; with the flag left from the previous level, the win of this one
  // would be ignored.
  finishing_ = false;
  if (StoryTeller::instance) StoryTeller::instance->CheckForStory(levelNumber);
}

void CookieGameplayScripts::ShowLevelCaption() {
  int number = levelScript.currentLevel.LevelNumber + 1;
  if (levelCaption) levelCaption->text = engine::PersianDisplay("مرحله " + std::to_string(number));
}

void CookieGameplayScripts::RequestRewardedVideo() { VideoAdManager::Ensure().LoadAd(); }

void CookieGameplayScripts::ShowSeasonStart(int levelNumber) {
  if (SeasonCanvas::instance) SeasonCanvas::instance->ShowSeasonStart(levelNumber);
}

void CookieGameplayScripts::ShowAllLevelsFinishedPanel() {
  if (AllLevelsFinishedPanel::instance) AllLevelsFinishedPanel::instance->Show();
  if (SharedCookieScripts::instance) SharedCookieScripts::instance->EnableVideoButton(false);
}

bool CookieGameplayScripts::IsFrontierLevel() const {
  return Manager().IsLastLevel(levelScript.currentLevel.LevelNumber);
}

// The word is rebuilt from the whole list on each call, so letters dropped from the trace
// disappear from it, and an empty list hides the plate.
void CookieGameplayScripts::UpdateCurrentWord(const std::vector<std::string>& charList) {
  word.clear();
  for (const std::string& letter : charList) word += letter;
  ShowWord();
}

void CookieGameplayScripts::ShowWord() {
  if (currentWordText) currentWordText->text = engine::PersianDisplay(word);
  if (wordPlate) wordPlate->SetActive(!word.empty());
}

// The answer depends on the word alone; isLastLevel only decides whether the tutorial step and its
// flags are touched. If no TutorialScript exists the told flag stays unset, so the step can still
// be shown later.
bool CookieGameplayScripts::CheckForDummyAnswer(bool isLastLevel) {
  bool isDummy = IsDummyAnswer(word, levelScript.currentLevel, levelScript.allAcceptableAnswers);
  if (isDummy && isLastLevel) {
    // Told once, by its own flag: players who found an extra word before the step was shown see it too.
    if (Prefs::Get(keys::firstTimeDummyTold) != "done" && TutorialScript::instance) {
      TutorialScript::instance->ShowFirstTimeDummyAnswerTut();
      Prefs::Set(keys::firstTimeDummyTold, std::string("done"));
    }
    if (Prefs::Get(keys::firstTimeDummy) != "done") Prefs::Set(keys::firstTimeDummy, std::string("done"));
  }
  return isDummy;
}

bool CookieGameplayScripts::CheckForCorrectAnswer() {
  const bool frontier = IsFrontierLevel();
  // A named empty list gives the reference below something to bind to when there is no cup.
  const std::vector<std::string> noDummies;
  const auto& inCup = CupDummyAnswer::instance ? CupDummyAnswer::instance->lastLevelDummyAnswers : noDummies;
  Judgement judged = JudgeWord(word, {levelScript.currentLevel, levelScript.allAcceptableAnswers,
                                      playerCorrectAnswers, usedKeyAnswers, inCup, frontier});
  // Called for its tutorial step; the returned value is not needed, since the verdict is already
  // known.
  if (judged.verdict != WordVerdict::NewWord) CheckForDummyAnswer(frontier);
  std::vector<CookieLetter*> picked =
      LineRendererCookie::instance ? LineRendererCookie::instance->pickedObjects() : std::vector<CookieLetter*>{};
  ApplyJudgement(judged, picked);

  // The word may be cleared only now, because ApplyJudgement still saves it and adds it to the
  // lists.
  word.clear();
  ShowWord();
  CheckForLevelFinish();
  // True only for a trace that gained something: a new crossword word or a newly counted extra
  // word.
  return judged.verdict == WordVerdict::NewWord || judged.verdict == WordVerdict::ExtraWordCounted;
}

void CookieGameplayScripts::ApplyJudgement(const Judgement& judged, const std::vector<CookieLetter*>& picked) {
  GameManager& manager = Manager();
  switch (judged.verdict) {
    case WordVerdict::NewWord: {
      if (levelScript.currentLevel.LevelNumber == 0 && (word == "کاخ" || word == "خاک")) {
        if (TutorialScript::instance) TutorialScript::instance->HideHintHand();
      }
      manager.PlayWordFoundClip();
      // The count is read before the word is added below, so with nothing found yet the first word
      // passes 0. Words that already stood solved at load are counted as well.
      if (BravoScript::instance) BravoScript::instance->CreateBravo(static_cast<int>(playerCorrectAnswers.size()));
      // One draw decides both clips, so they never play together: 0 to 4 plays the green one, 5 to
      // 24 the blue one, and higher values neither.
      int r = engine::Random::Range(0, 100);
      if (SoundManager::instance && r <= 4) SoundManager::instance->PlayGreenZabihClip(12);
      else if (SoundManager::instance && r <= 24) SoundManager::instance->PlayBlueZabihClip(12);
      // Only a NewWord carries a valid answerIndex, whose default is -1, so this lookup must stay
      // inside this case. The cell list runs parallel to the acceptable answers, which makes the
      // index fit both.
      StartCoroutine(RevealWord(levelScript.allAcceptableAnswersCellNumbers[judged.answerIndex], judged.isKeyFind,
                                judged.award));
      SaveUsedKeyAnswers(word);
      playerCorrectAnswers.push_back(word);
      CelebrateLetters(picked);
      return;
    }
    case WordVerdict::ExtraWordRepeated:
      manager.PlayCookieWrongWordClip();
      if (BravoScript::instance) BravoScript::instance->CreateBravo(-1);
      ShakeLetters(picked, LetterLook::Hint);
      return;
    case WordVerdict::ExtraWordCounted:
      if (CupDummyAnswer::instance) {
        CupDummyAnswer::instance->AddToCounter();
        CupDummyAnswer::instance->SaveLastLevelDummyAnswers(word);
      }
      manager.PlayCookieDummyWordFoundClip();
      playerDummyAnswers.push_back(word);
      ShakeLetters(picked, LetterLook::DummyAnswer);
      return;
    case WordVerdict::Duplicate:
      manager.PlayCookieDuplicateWordClip();
      if (BravoScript::instance) BravoScript::instance->CreateBravo(-1);
      ShakeLetters(picked, LetterLook::Hint);
      return;
    case WordVerdict::Wrong:
      manager.PlayCookieWrongWordClip();
      ShakeLetters(picked, LetterLook::Wrong);
      return;
    case WordVerdict::ExtraWordOnReplay:
      // A replayed level answers an extra word with the shake alone: no sound, no counter and no
      // list changes.
      ShakeLetters(picked, LetterLook::Hint);
      return;
  }
}

void CookieGameplayScripts::CelebrateLetters(const std::vector<CookieLetter*>& picked) {
  LetterContainer& wheel = *LetterContainer::instance;
  // Letters outside this word may still be animating from the previous one. Killing that animation
  // also drops its closing callback, so the scale and the look are restored by hand.
  for (CookieLetter* letter : wheel.allCookies) {
    if (std::find(picked.begin(), picked.end(), letter) != picked.end()) continue;
    engine::KillTweens(letter->node());
    letter->node().localScale = wheel.initialCookieScale;
    letter->SetLook(LetterLook::Normal);
  }
  for (CookieLetter* letter : picked) {
    engine::KillTweens(letter->node());
    letter->SetLook(LetterLook::Correct);
    // Grows for 0.3 seconds and shrinks for 0.2, and only then returns to the normal look. The
    // sequence is tied to the node, the same target that KillTweens is given.
    engine::Sequence grow = engine::NewSequence();
    grow.Append(engine::ScaleTo(letter->node(), wheel.hugeCookieScale, 0.3f))
        .Append(engine::ScaleTo(letter->node(), wheel.initialCookieScale, 0.2f))
        .AppendCallback([letter] { letter->SetLook(LetterLook::Normal); });
    grow.SetTarget(letter->node());
  }
}

// The tiles turn before the wait and the coins follow a second later. The string is taken by
// value, so the coroutine keeps its own copy even if another level replaces the lists it came
// from.
engine::Routine CookieGameplayScripts::RevealWord(std::string cellNumbers, bool isKeyAnswer, int award) {
  for (int cell : SplitCellNumbers(cellNumbers))
    if (CookieTile* tile = TileManager::instance->FindTile(cell)) TileManager::instance->RevealLetter(*tile, isKeyAnswer);
  co_await engine::WaitForSeconds(1);
  if (isKeyAnswer && CoinBoxScript::instance) CoinBoxScript::instance->IncrementCoins(award);
}

// Takes every new word, not only key answers, and writes the whole list at once. The word must be
// judged before this runs, since the judge reads the same list to tell a first find.
void CookieGameplayScripts::SaveUsedKeyAnswers(const std::string& keyAnswer) {
  usedKeyAnswers.push_back(keyAnswer);
  cookie_progress::SaveWordList(keys::usedKeyAnswers, usedKeyAnswers);
}

void CookieGameplayScripts::AddToDiscveredLetters(int cellNumber) {
  std::string updated = cookie_progress::AppendDiscoveredCell(savedDiscovered, cellNumber);
  // An unchanged string means the cell was already recorded, so the write is skipped.
  if (updated == savedDiscovered) return;
  savedDiscovered = std::move(updated);
  Prefs::Set(keys::savedDiscovered, savedDiscovered);
}

std::vector<int> CookieGameplayScripts::GetSavedDiscovered() {
  return cookie_progress::ParseDiscoveredCells(savedDiscovered);
}

// Clears the copy in memory and the stored one together; otherwise the next load of a frontier
// level would read the old cells back.
void CookieGameplayScripts::ClearSavedDiscovered() {
  savedDiscovered.clear();
  Prefs::Set(keys::savedDiscovered, std::string());
}

void CookieGameplayScripts::CheckForLevelFinish() {
  const CrosswordBoard& board = TileManager::instance->board();
  // The flag lets the finish start once per level although this check runs after each trace, and
  // an empty board does not count as won.
  if (finishing_ || board.allTiles().empty() || !board.IsWon(IsFrontierLevel())) return;
  finishing_ = true;
  // Blocks hints during the pause before the result opens.
  if (CookieHelpScript::instance) CookieHelpScript::instance->hintButton->interactable = false;
  StartCoroutine(FinishLevelRoutine());
}

engine::Routine CookieGameplayScripts::FinishLevelRoutine() {
  if (ParticleScripts::instance) ParticleScripts::instance->SimulateParticle(particleNames::fireworkOrange);
  co_await engine::WaitForSeconds(1.5);
  if (CookieHelpScript::instance) CookieHelpScript::instance->ResetHelp();
  Manager().PlayLevelFinishClip();
  if (levelfinishPanel == nullptr) co_return;
  const CookieLevel& level = levelScript.currentLevel;
  // A level without key answers counts as having them all, because all_of is true for an empty
  // list. Key answers that stood solved at load are in playerCorrectAnswers too.
  bool allKeys = std::all_of(level.KeyAnswers.begin(), level.KeyAnswers.end(),
                             [this](const std::string& key) { return Contains(playerCorrectAnswers, key); });
  levelfinishPanel->Open({level.LevelNumber, level.LevelId, static_cast<int>(level.Answers.size()), allKeys});
}

void CookieGameplayScripts::LoadNextLevel() {
  if (levelfinishPanel) levelfinishPanel->Close();
  GameManager& manager = Manager();
  completedLevelsId = *manager.player.CompletedLevels(GameplayModes::CookieMode, manager.selectedLang);
  // LevelNumber is 0-based: in a catalog of 50, level number 49 gives 50 >= 50, so nothing is left
  // to open.
  bool catalogDone = levelScript.currentLevel.LevelNumber + 1 >= totalNumberOfLevels;
  if (levelSelect == nullptr || catalogDone) {
    // Without the panel the next level opens at once; past the last one the player is told so.
    if (audioSource) audioSource->SetMute(false);  // before the load, as in LoadLevel
    if (levelScript.LoadNextLevel(allCookieLevels, completedLevelsId)) {
      // Keeps the 1-based pick in step with the board, so a later LoadLevel reopens this level and
      // not the one before.
      SelectedCookieLevelNumber() = levelScript.currentLevel.LevelNumber + 1;
      CheckForLevelFinish();
    }
    return;
  }
  levelSelect->Open(true);  // with the newly opened level's unlock animation
}

void CookieGameplayScripts::BackToMainMenu() {
  GameManager& manager = Manager();
  manager.PlayTapClip();
  if (Prefs::Get(keys::tutorialstate) == "promptShop") manager.backToLevelSelect = false;
  if (LineRendererCookie::instance) LineRendererCookie::instance->DisableDrag();
  LoadEditionMainMenu();
}

void CookieGameplayScripts::SetUiElements() {
  if (CoinBoxScript::instance) CoinBoxScript::instance->ShowBalance();
  else if (txtCoinCount) txtCoinCount->text = engine::PersianDisplay(std::to_string(Manager().player.CoinCount));
}

void CookieGameplayScripts::Update() {
  if (!engine::CurrentInput().GetKeyDown(engine::Key::Back)) return;
  // An open level select panel gets the key first, so one press cannot both act on the panel and
  // count towards leaving the screen.
  if (PanelTakesBackKey(levelSelect)) return;
  const std::string warning = IsEnglishEdition() ? "To return to main menu press back again"
                                                 : engine::PersianDisplay("برای بازگشت بار دیگر دکمه back را بزنید");
  if (ConfirmBackKey(*this, quitTrigger, warning)) BackToMainMenu();
}

// Runs from Start alone, so the choice between day and night holds for as long as the screen stays
// open.
void CookieGameplayScripts::PlayMusic() {
  if (audioSource == nullptr) return;
  audioSource->clip = IsNightTime() ? nightClip : dayClip;
  audioSource->loop = true;
  audioSource->Play();
}

}  // namespace tarvix
