// The controller of the word-connect screen ("CookieMode"): opens the level, judges every traced
// word, rewards found words, counts extra words into the cup, wins the level and opens the result.
#pragma once

#include <string>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"
#include "cookie/AnswerJudge.h"
#include "cookie/CookieLevelScript.h"
#include "cookie/LineRendererCookie.h"
#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

class LevelFinishPopup;
class LevelSelectManager;

class CookieGameplayScripts : public engine::Component,
                              public engine::SingleInstance<CookieGameplayScripts>,
                              public WordTraceReceiver {
 public:
  std::vector<CookieLevel> allCookieLevels;  // the catalog played
  int totalNumberOfLevels = 0;
  CookieLevelScript levelScript;
  std::vector<std::string> completedLevelsId;  // a copy of the player's list, taken at each load
  std::string word;                            // the word being traced
  std::vector<std::string> playerCorrectAnswers;
  std::vector<std::string> playerDummyAnswers;
  std::vector<std::string> usedKeyAnswers;     // every word found in the mode, under "usedKeyAnswers"
  static inline std::string savedDiscovered;   // the frontier level's revealed cells "3,7,12"

  engine::Text* currentWordText = nullptr;
  engine::Node* wordPlate = nullptr;  // shown only while a word is traced
  engine::Text* txtCoinCount = nullptr;
  engine::Text* levelCaption = nullptr;
  LevelFinishPopup* levelfinishPanel = nullptr;
  LevelSelectManager* levelSelect = nullptr;  // the screen's own level select panel
  engine::AudioSource* audioSource = nullptr;
  engine::AudioClip dayClip{"day"};
  engine::AudioClip nightClip{"night"};
  bool quitTrigger = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void LoadLevel();  // the level picked in level select
  void UpdateCurrentWord(const std::vector<std::string>& charList) override;
  bool CheckForCorrectAnswer() override;
  bool CheckForDummyAnswer(bool isLastLevel);
  void CheckForLevelFinish();
  engine::Routine RevealWord(std::string cellNumbers, bool isKeyAnswer, int award);
  void SaveUsedKeyAnswers(const std::string& keyAnswer);
  static void AddToDiscveredLetters(int cellNumber);
  static std::vector<int> GetSavedDiscovered();
  static void ClearSavedDiscovered();
  void LoadNextLevel();   // the result popup's next button
  void BackToMainMenu();
  void SetUiElements();

  // What the level loader asks of the screen.
  void OnLevelLoading(int levelNumber);
  void ShowLevelCaption();  // the level on the board, 1-based
  void RequestRewardedVideo();
  void ShowSeasonStart(int levelNumber);
  void ShowAllLevelsFinishedPanel();

 private:
  bool IsFrontierLevel() const;
  void ApplyJudgement(const Judgement& judged, const std::vector<CookieLetter*>& picked);
  void CelebrateLetters(const std::vector<CookieLetter*>& picked);
  engine::Routine FinishLevelRoutine();
  void PlayMusic();
  void ShowWord();

  bool finishing_ = false;
};

// Night runs from 19:00 to 05:59 local time: night music and the night stage.
bool IsNightTime();

// The 1-based level picked in level select for the word-connect screen.
int& SelectedCookieLevelNumber();

}  // namespace tarvix
