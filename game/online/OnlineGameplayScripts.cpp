/*
 * Runs one online match from StartPlaying to FinishMatch. The letter wheel reports the traced
 * letters to UpdateCurrentWord and asks CheckForCorrectAnswer to judge the word, which logs every
 * judged attempt, scores a new word and moves on to the next level with words left. isPause is the
 * gate for all this: while it is set the clock stands and words are refused. StartPlaying resets
 * the state of the previous match before it opens the gate, and FinishMatch closes it and sends
 * the collected OnlineData.
 */
#include "online/OnlineGameplayScripts.h"

#include <algorithm>
#include <cstdio>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "story/TutorialScript.h"
#include "ui/Widgets.h"
#include "WebService_Scripts/WebServices/GetOpponentWebService.h"
#include "WebService_Scripts/WebServices/SendOnlineDataWebServices.h"
#include "characters/CharacterSelectManager.h"
#include "cookie/LetterContainer.h"
#include "cookie/LetterShake.h"
#include "cookie/WordText.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/persian.h"
#include "engine/tween/tweens.h"
#include "online/MatchRules.h"
#include "online/OnlineHelpScript.h"
#include "online/OnlineScreen.h"
#include "online/OpponentScript.h"
#include "online/TimerScript.h"

namespace tarvix {

namespace {

// Seconds with two decimals, so 7.5 becomes "7.50". Used for the log when there is no
// OpponentScript to give the time.
std::string AnswerTime(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

std::vector<int> ReadRecords() {
  try {
    return engine::Json::parse(std::string(Prefs::Get(keys::OnlineRecords))).get<std::vector<int>>();
  } catch (const engine::Json::exception&) {
    return {};  // absent or unreadable: the history starts again rather than stopping the screen
  }
}

// Labels are optional: a null one is skipped, so the match logic runs without that widget.
void SetLabel(engine::Text* label, const std::string& text) {
  if (label) label->text = engine::PersianDisplay(text);
}

}  // namespace

void OnlineGameplayScripts::Awake() {
  ClaimInstance(this);
  LineRendererCookie::receivers[kOnlineGameplayScene] = this;
  onlineRecords = ReadRecords();
  // The hook captures nothing and looks up the instance on each call, so it does nothing once the
  // instance is released.
  GameManager::hooks.coinDisplays[kOnlineGameplayScene] = [] {
    if (instance && instance->coinText) SetLabel(instance->coinText, std::to_string(GameManager::instance->player.CoinCount));
  };
}

// The shared registrations are removed only if they still belong to this object, so a newer
// controller for the same scene keeps its own. The instance test has to come before
// ReleaseInstance.
void OnlineGameplayScripts::OnDestroy() {
  if (instance == this) GameManager::hooks.coinDisplays.erase(kOnlineGameplayScene);
  if (auto mine = LineRendererCookie::receivers.find(kOnlineGameplayScene); mine != LineRendererCookie::receivers.end() && mine->second == this)
    LineRendererCookie::receivers.erase(mine);
  ReleaseInstance();
}

void OnlineGameplayScripts::Update() {
  // Unscaled time keeps the answer times in real seconds even if the game's time scale changes.
  if (!isPause) timer += engine::Runtime::Current().time().unscaledDeltaTime;
}

void OnlineGameplayScripts::StartPlaying(int opLevel) {
  onlineLevelScript.currentLevels = GetOpponentWebService::result.Levels;
  // These pointers lead into currentLevels, so they are taken after it is filled and are used only
  // for the setup call below.
  std::vector<const CookieLevel*> levels;
  for (const CookieLevel& level : onlineLevelScript.currentLevels) levels.push_back(&level);
  OpponentSetup words = OpponentSetup::ForLevels(levels);
  allAnswers = std::move(words.allAnswers);
  totalAnswerCount = words.totalAnswerCount;

  // One counter per level, indexed by levelIndex, so its size must follow currentLevels.
  playerAnswerCount.assign(onlineLevelScript.currentLevels.size(), 0);
  playerCorrectAnswers.clear();
  onlineData = OnlineData{};
  playerScore = opponentScore = 0;
  ShowScores();
  if (scoreBar) scoreBar->fillAmount = 0.5f;
  levelIndex = 0;
  timer = 0;
  if (timerScript) {
    if (timerScript->finishPopup) timerScript->finishPopup->SetActive(false);
    timerScript->ResetCues();
  }
  if (help) help->ResetHelps();
  // A negative opLevel, such as the -1 from GoToGameplayMenu, means that the value in the server's
  // answer is used.
  if (OpponentScript::instance) OpponentScript::instance->ResetForMatch(opLevel >= 0 ? opLevel : GetOpponentWebService::result.Fid);
  if (LineRendererCookie::instance) LineRendererCookie::instance->EnableDrag();
  word.clear();
  ShowWord();
  if (plate) plate->color = engine::Color::White();
  // Laying out reads the level at levelIndex with a checked access, which would throw on an empty
  // list.
  if (!onlineLevelScript.currentLevels.empty()) LayOutLevel();
  GameManager::instance->SetUiElements();
  SetPlayers();
  // From here on the clock counts and words are judged, so this comes after the reset.
  isPause = false;
  if (music) {
    music->clip = matchMusic;
    music->loop = true;
    music->Play();
  }
  // The first match waits while the guide explains it.
  if (TutorialScript* tutorial = TutorialScript::instance)
    isTutorial = tutorial->CheckOnlineGameplayTutorial([this] { isTutorial = false; });
}

void OnlineGameplayScripts::SetPlayers() {
  const std::string playerName = ShownUserName(GameManager::instance->player.UserName.value_or(""));
  SetLabel(playerNameText, playerName);
  SetLabel(opponentNameText, ShownUserName(GetOpponentWebService::result.OpponentUserName));
  if (playerPicture) playerPicture->picture = CharacterSelectManager::selectedCharacter.neutralSprite;
  if (opponentPicture) opponentPicture->picture = CharacterSelectManager::opponentCharacter.neutralSprite;
}

// Highlights go first, while the list still refers to the letters lit for the old level. The hint
// button is set last, by the coins left.
void OnlineGameplayScripts::LayOutLevel() {
  if (help) help->ClearHighlights();
  if (LetterContainer::instance) LetterContainer::instance->PlaceLetters(onlineLevelScript.currentLevels.at(levelIndex));
  if (help) help->CheckHelpAvailable();
}

void OnlineGameplayScripts::UpdateCurrentWord(const std::vector<std::string>& charList) {
  word.clear();
  // The word is rebuilt from the full list each time, so letters dropped from the trace vanish
  // too. A letter is a string because a Persian letter takes more than one byte in UTF-8.
  for (const std::string& letter : charList) word += letter;
  ShowWord();
}

void OnlineGameplayScripts::ShowWord() {
  if (currentWordText) currentWordText->text = engine::PersianDisplay(word);
  if (wordPlate) wordPlate->SetActive(!word.empty());
}

// Returns true only for a word of the current level that has not been scored in this match. Calls
// during a pause or without levels are refused and leave no log entry.
bool OnlineGameplayScripts::CheckForCorrectAnswer() {
  if (isPause || onlineLevelScript.currentLevels.empty()) return false;
  // Off while the word is dealt with. After a wrong word HighlightAgain turns it on when the shake
  // ends; after a right one LayOutLevel decides by the coins.
  if (help && help->hintButton) help->hintButton->interactable = false;
  const CookieLevel& level = CurrentLevel();
  // Answer times on the opponent's step clock, so the server's replay of the opponent sees each
  // point at the step the opponent here saw it.
  const std::string time = OpponentScript::instance ? OpponentScript::instance->ClockText() : AnswerTime(timer);
  CookieAnswerLog log{word, time, false, level.LevelId};
  const std::vector<CookieLetter*> picked =
      LineRendererCookie::instance ? LineRendererCookie::instance->pickedObjects() : std::vector<CookieLetter*>{};
  const bool isLevelWord = Contains(level.DummyAnswers, word);

  // Scored words are kept for the whole match, so a word found on one level counts as a repeat on
  // another. A repeat shakes in the hint look, an unknown word in the wrong look, and both are
  // logged as not correct.
  if (!isLevelWord || Contains(playerCorrectAnswers, word)) {
    onlineData.UserLogs.push_back(std::move(log));
    if (GameManager::instance) GameManager::instance->PlayCookieWrongWordClip();
    ShakeLetters(picked, isLevelWord ? LetterLook::Hint : LetterLook::Wrong, [] {
      if (OnlineHelpScript::instance) OnlineHelpScript::instance->HighlightAgain();
    });
    word.clear();
    ShowWord();
    return false;
  }

  log.IsCorrect = true;
  onlineData.UserLogs.push_back(std::move(log));
  if (help) help->ClearHighlights();
  // A word of 4 letters gives 15, so a score of 8 becomes 23.
  const int score = CalculateScore(word);
  playerScore += score;
  if (scorePop) {
    scorePop->text = engine::PersianDisplay("+" + std::to_string(score));
    // Shown afresh for every word, so it pops in from 0.01 each time (its PopupAnimation, which
    // also ends the previous word's wait), and goes 0.5 s after it has grown.
    scorePop->node().SetActive(false);
    scorePop->node().SetActive(true);
    engine::Sequence hide = engine::NewSequence();
    hide.AppendInterval(1.0f).AppendCallback([this] {
      if (scorePop) scorePop->node().SetActive(false);
    });
    hide.SetTarget(scorePop->node());
  }
  ShowScores();
  UpdateScoreBar();
  playerCorrectAnswers.push_back(word);
  playerAnswerCount[levelIndex] += 1;
  if (GameManager::instance) GameManager::instance->PlayWordFoundClip();
  word.clear();
  ShowWord();
  // The counts must be read before NextCookieLevel moves levelIndex, or they would belong to
  // another level.
  if (help) help->SetAnswerCount(playerAnswerCount[levelIndex], static_cast<int>(level.DummyAnswers.size()));
  NextCookieLevel();
  return true;
}

void OnlineGameplayScripts::ShowScores() {
  SetLabel(playerScoreText, std::to_string(playerScore));
  SetLabel(opponentScoreText, std::to_string(opponentScore));
}

void OnlineGameplayScripts::UpdateScoreBar() { StartCoroutine(ScoreBarRoutine()); }

engine::Routine OnlineGameplayScripts::ScoreBarRoutine() {
  if (scoreBar == nullptr) co_return;
  const int total = playerScore + opponentScore;
  // With 24 points against 8 the target is 24 / 32 = 0.75; with no points at all it is the middle,
  // which also avoids a division by zero.
  const float target = total == 0 ? 0.5f : static_cast<float>(playerScore) / static_cast<float>(total);
  const float step = (target - scoreBar->fillAmount) / 5;
  for (int i = 0; i < 5; ++i) {
    // Five steps 0.05 s apart: from 0.5 to 0.75 each adds 0.05. The last one sets the target
    // itself, so rounding errors do not remain in the bar.
    scoreBar->fillAmount = i == 4 ? target : scoreBar->fillAmount + step;
    co_await engine::WaitForSeconds(0.05);
  }
  // The scores are read again here, so the colour follows any points gained while the bar moved.
  if (plate) engine::ColorTo(*plate, ScorePlateColor(playerScore, opponentScore), 1);
}

void OnlineGameplayScripts::NextCookieLevel() {
  const int count = static_cast<int>(onlineLevelScript.currentLevels.size());
  if (count == 0) return;
  // A level whose every word is scored is passed over: the wheel has no way back from it, and
  // the player would wait out the clock with nothing left to find. When all are scored it stays.
  for (int step = 0; step < count; ++step) {
    // Wraps round at the end: with 3 levels, index 2 is followed by 0. After count steps the index
    // is back where it started, so the loop ends even if no level has a word left.
    levelIndex = levelIndex + 1 >= count ? 0 : levelIndex + 1;
    if (HasWordLeft(CurrentLevel())) break;
  }
  LayOutLevel();
}

bool OnlineGameplayScripts::HasWordLeft(const CookieLevel& level) const {
  // False for a level without answers as well, so such a level is passed over.
  return std::any_of(level.DummyAnswers.begin(), level.DummyAnswers.end(),
                     [this](const std::string& answer) { return !Contains(playerCorrectAnswers, answer); });
}

void OnlineGameplayScripts::SaveOnlineRecords(int record) {
  // The whole history is written back as a JSON array under the key that ReadRecords reads at the
  // next Awake.
  onlineRecords.push_back(record);
  Prefs::Set(keys::OnlineRecords, engine::Json(onlineRecords).dump());
}

void OnlineGameplayScripts::BackToMainMenu() {
  if (LineRendererCookie::instance) LineRendererCookie::instance->EndDrag();
  if (engine::Runtime::Current().scenes().IsRegistered("MainMenu")) engine::LoadSceneAsync("MainMenu");
}

void OnlineGameplayScripts::FinishMatch() {
  // The pause flag doubles as the mark of a finished match, so a second call does not send the
  // record again.
  if (isPause) return;
  if (LineRendererCookie::instance) LineRendererCookie::instance->EndDrag();
  isPause = true;
  if (GameManager::instance) GameManager::instance->PlaySound(engine::AudioClip{"online_finish_sfx"});
  StopAllCoroutines();
  // The opponent's coroutines are stopped before its score and probe log are copied, so they
  // cannot change the result afterwards.
  if (OpponentScript::instance) OpponentScript::instance->StopAllCoroutines();
  Prefs::Set(keys::Hl, opponentScore >= playerScore);
  onlineData.OpponentScore = opponentScore;
  if (OpponentScript::instance) onlineData.OpponentProbes = OpponentScript::instance->ProbeLog();
  onlineData.HelpCount = help ? help->Helpcount : 0;
  SendOnlineDataWebServices::SendData(onlineData, false);
}

}  // namespace tarvix
