// The controller of the online match ("OnlineGameplay"): the server's levels one at a time on
// the letter wheel, each new word scoring by its length and moving to the next level, the
// opponent scoring beside the player, the score bar, and the record sent when the clock runs out.
#pragma once

#include <string>
#include <vector>

#include "WebService_Scripts/Models/CookieLevel.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "cookie/LineRendererCookie.h"
#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarvix {

class OnlineHelpScript;
class TimerScript;

// The match's levels, in the order the server sent them.
struct OnlineLevelScript {
  std::vector<CookieLevel> currentLevels;
};

class OnlineGameplayScripts : public engine::Component,
                              public engine::SingleInstance<OnlineGameplayScripts>,
                              public WordTraceReceiver {
 public:
  OnlineLevelScript onlineLevelScript;
  int levelIndex = 0;
  std::vector<std::string> allAnswers;
  int totalAnswerCount = 0;
  std::vector<std::string> playerCorrectAnswers;
  std::vector<int> playerAnswerCount;  // per level
  std::string word;
  int playerScore = 0;
  int opponentScore = 0;
  bool isPause = true;
  double timer = 0;  // the match clock of the answer times
  bool isTutorial = false;
  OnlineData onlineData;
  std::vector<int> onlineRecords;  // the outcome history

  engine::Text* currentWordText = nullptr;
  engine::Node* wordPlate = nullptr;
  engine::Text* playerScoreText = nullptr;
  engine::Text* opponentScoreText = nullptr;
  engine::Image* scoreBar = nullptr;  // the player's share of the points, 0 to 1
  engine::Image* plate = nullptr;
  engine::Text* coinText = nullptr;
  engine::Text* playerNameText = nullptr;
  engine::Text* opponentNameText = nullptr;
  engine::Image* playerPicture = nullptr;
  engine::Image* opponentPicture = nullptr;
  engine::Text* scorePop = nullptr;
  engine::AudioSource* music = nullptr;
  engine::AudioClip matchMusic{"online_playgame_bgm"};
  TimerScript* timerScript = nullptr;
  OnlineHelpScript* help = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void StartPlaying(int opLevel);
  void UpdateCurrentWord(const std::vector<std::string>& charList) override;
  bool CheckForCorrectAnswer() override;
  void UpdateScoreBar();
  void NextCookieLevel();
  void SaveOnlineRecords(int record);
  void BackToMainMenu();
  // The clock ran out: tracing stops, the outcome flag is set and the record goes to the server.
  void FinishMatch();
  void ShowScores();

  const CookieLevel& CurrentLevel() const { return onlineLevelScript.currentLevels.at(levelIndex); }

 private:
  void LayOutLevel();
  bool HasWordLeft(const CookieLevel& level) const;
  void ShowAnswerCountOfLevel();
  engine::Routine ScoreBarRoutine();
  void ShowWord();
  void SetPlayers();
};

}  // namespace tarvix
