// The grid board of the gameplay screen ("Gameplay"), shared by both donut modes and the bonza
// mode: lays the level's tiles on their cells, swaps them, reads every answer path for a spelled
// answer, moves a word spelled on another answer's path over to its own, fixes found words and
// finishes the level once every tile is fixed. It also carries the screen's common controls.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Level_Scripts/Pattern.h"
#include "engine/audio/audio.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "grid/LevelScript.h"

namespace tarvix {

class Donut;
class LevelFinishPopup;
class LevelSelectManager;

// One answer of the level on the result popup; tapping it looks the word up in the dictionary.
struct AnswerBox {
  engine::Node* node = nullptr;
  engine::Text* text = nullptr;
  std::string word;  // as written in the level, spaces kept
};

// How the tiles of a mode look: chosen by the donut or bonza screen.
struct TileTemplate {
  engine::Vec2 size{150, 150};
  std::string sprite = "donut_tile";
  bool bonzaLook = false;
  bool persianLetters = true;
  float fontSize = 84;
};

inline constexpr char kGameplayScene[] = "Gameplay";

class GeneralGameplayScripts : public engine::Component, public engine::SingleInstance<GeneralGameplayScripts> {
 public:
  float gridCellCount = 96;
  std::vector<std::string> answers;  // spaces removed
  std::vector<std::string> charList;
  std::vector<int> fixedLettersIndex;
  std::vector<std::string> tempCharList;
  Pattern currentPattern;
  std::vector<Donut*> donutList;  // sorted by Index
  std::vector<std::string> foundWords;
  std::vector<engine::Node*> arrowList;
  LevelScript levelScript;
  TileTemplate donut;
  engine::Vec3 donutOriginalScale{1, 1, 1};
  engine::Vec3 donutLargeScale{1.25f, 1.25f, 1};
  float thresholdDistance = 0;
  bool checkForCorrectAfterAnimation = true;
  int totalNumberOfLevels = 0;
  bool quitTrigger = false;

  engine::Node* donutContainer = nullptr;
  engine::Node* bonzaContainer = nullptr;
  engine::Node* donutModeCharacter = nullptr;
  engine::Node* bonzaModeCharacter = nullptr;
  engine::Node* happyCharacterFace = nullptr;
  engine::Text* bonzaQuestion = nullptr;
  engine::Text* txtLevelNumber = nullptr;
  engine::Text* txtCoinCount = nullptr;
  std::vector<AnswerBox> answerBoxes;       // on the result popup, one per answer
  engine::InputField* inputField = nullptr; // the level-jump field; none on this screen
  LevelFinishPopup* levelfinishPanel = nullptr;
  LevelSelectManager* levelSelect = nullptr;
  engine::AudioSource* audioSource = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool IsBonza() const;

  // Layout, in the order level loading calls it.
  void FillAnswerBoxes(const std::vector<std::string>& writtenAnswers);
  void DestoryCurrentObjectsInScene();
  void PlaceFixedLetters();
  void PlaceOtherLettersRandom();
  void SortDonutList();
  void PlaceArrows();

  // Play
  void SwapDonutPositions(Donut& firstDonut, Donut& secondDonut, bool isLetterHint, bool isWordHint,
                          bool isMeaningHint, bool isShuffleHint);
  void MoveObject(engine::Node& objectToMove, engine::Vec3 destinationPosition, float duration,
                  std::function<void()> onStartAction, std::function<void()> onCompleteAction);
  void AnimationStarted() {}
  void AnimationCompleted();
  void CheckForCorrectWords();
  void DisableAllOtherDrags(const Donut& currentDonut);
  void EnableAllDrags();
  void DisableEveryDrag();
  Donut* TileAt(int position) const;  // the tile whose Index is `position`
  bool AllFixed() const;

  // Screen controls
  void BackToMainMenu();
  void LoadNextLevel();
  void ShowRatePopup();
  void EnableVideoButton(bool isActive);
  void ShowAnswers();
  void LookUpAnswer(std::size_t box) const;
  void CloseFinishPanel();
  void SetUiElements();
  void ShowLevelCaption(int completedCount);
  void ShowAllLevelsFinishedPanel();
  void ShowBrokenLevel(const std::string& levelId, const std::string& fault);

 private:
  Donut& CreateTile(int position, const std::string& letter, bool fixed);
  std::string GetRandomIncorrectLetter(int position);
  engine::Routine CheckForCorrectWordPlacement(std::string word, int pathIndex, std::vector<Donut*> donutGroup);
  engine::Routine LevelFinish();
  void Pulse(Donut& tile);
  engine::Node& TileHolder() const;
  void TellAndLeave(std::string_view message);  // a popup whose button goes back to the menu

  bool finishing_ = false;
};

}  // namespace tarvix
