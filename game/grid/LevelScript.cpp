/*
 * Turns a catalog record into a playable board and picks which record comes next. LoadLevel checks
 * the record, copies it to currentLevel, fills the board's data, has the board place its tiles,
 * and then sets up hints, ads and popups. LoadNextLevel takes a number from the typed text, or
 * else from the completed count and the level on the board, and hands it to LoadLevel. FinishLevel
 * extends the player's completed list, whose length feeds that choice. GameManager and the board
 * must exist before a level loads; StoryTeller, HintScript, TutorialScript and SeasonCanvas are
 * skipped when absent.
 */
#include "grid/LevelScript.h"

#include <algorithm>
#include <charconv>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Level_Scripts/LevelCatalogs.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "Level_Scripts/SeasonCanvas.h"
#include "cookie/CookieLevelScript.h"
#include "engine/text/persian.h"
#include "engine/util/analytics.h"
#include "engine/util/debug_log.h"
#include "grid/GeneralGameplayScripts.h"
#include "grid/Donut.h"
#include "grid/DonutDrag.h"
#include "grid/GridRules.h"
#include "hints/HintScript.h"
#include "rewards/VideoAd_Scripts/VideoAdManager.h"
#include "story/StoryTeller.h"
#include "story/TutorialScript.h"

namespace tarvix {

namespace {

// From this level on, Persian DonutMode_1 plays the second variant, whose levels carry no meanings.
constexpr int kFirstLevelWithoutMeanings = 370;

}  // namespace

void LevelScript::LoadLevel(int levelNumber, const std::vector<GeneralLevel>& allselectedModeLevels,
                            const std::vector<std::string>& completedLevelsId) {
  GameManager& manager = *GameManager::instance;
  GeneralGameplayScripts& board = *GeneralGameplayScripts::instance;
  if (StoryTeller::instance) StoryTeller::instance->CheckForStory(levelNumber);
  engine::LogCustomEvent("PlayerCoinInLevel", {{"Level", levelNumber + 1},
                                               {"GameMode", std::string(ToString(manager.selectedMode))},
                                               {"Coins", manager.player.CoinCount}});
  const GeneralLevel* record = FindLevel(allselectedModeLevels, levelNumber);
  if (record == nullptr) {
    board.ShowBrokenLevel(std::to_string(levelNumber), "no level at or after this number");
    // currentLevel still holds the earlier level here, so its contents count only while hasLevel
    // is true.
    hasLevel = false;
    return;
  }
  if (std::string fault = grid::LevelFault(*record); !fault.empty()) {
    board.ShowBrokenLevel(record->LevelId, fault);
    hasLevel = false;
    return;
  }
  // A copy, so the level stays readable after the caller's catalog is replaced.
  currentLevel = *record;
  hasLevel = true;
  board.ShowLevelCaption(static_cast<int>(completedLevelsId.size()));

  const bool bonza = manager.selectedMode == GameplayModes::BonzaMode;
  board.answers = currentLevel.Answers;
  // The board gets the answers without spaces, while FillAnswerBoxes below receives them as
  // written.
  for (std::string& answer : board.answers) std::erase(answer, ' ');
  board.charList = currentLevel.CharList;
  board.fixedLettersIndex = bonza ? grid::BonzaGivenPositions(currentLevel.LevelNumber,
                                                              static_cast<int>(currentLevel.Answers.size()),
                                                              static_cast<int>(currentLevel.CharList.size()))
                                  : currentLevel.FixedLettersIndex;
  board.FillAnswerBoxes(currentLevel.Answers);
  if (board.inputField) board.inputField->text.clear();
  board.tempCharList = currentLevel.CharList;
  Pattern pattern;
  // A cell shared by two answers must yield one entry: 5, 9, 5, 12 becomes 5, 9, 12, and position
  // 3 in a path then means cell 12.
  pattern.DonutCellNumbers = grid::DistinctCells(currentLevel.CellNumbers);
  pattern.WordCount = static_cast<int>(currentLevel.Answers.size());
  pattern.AnswersIndex = currentLevel.AnswersIndex;
  board.currentPattern = std::move(pattern);

  // Old tiles go before new ones are placed, and sorting waits until both placing calls are done.
  // Only then do entries 0 and 1 of donutList, read for the threshold below, stand for the two
  // lowest indexes.
  board.DestoryCurrentObjectsInScene();
  board.PlaceFixedLetters();
  board.PlaceOtherLettersRandom();
  board.SortDonutList();
  if (!bonza) board.PlaceArrows();
  if (bonza && board.bonzaQuestion) board.bonzaQuestion->text = engine::PersianDisplay(currentLevel.Question);
  board.thresholdDistance = PlanarDistanceSquared(board.donutList[0]->FixedPosition, board.donutList[1]->FixedPosition);

  if (HintScript::instance) HintScript::instance->EnableHintButtons();
  VideoAdManager::Ensure().LoadAd();
  if (TutorialScript::instance) TutorialScript::instance->CheckForTutorialLoadLevel(levelNumber + 1);
  if (CookieLevelScript::IsRatingLevel(levelNumber) && Prefs::Get(keys::cafeBazaarComment) != "true")
    board.ShowRatePopup();
  // Follows EnableHintButtons, so the hide is the later of the two calls.
  if (manager.selectedMode == GameplayModes::DonutMode_1 && manager.selectedLang == Lang::Fa &&
      levelNumber >= kFirstLevelWithoutMeanings && HintScript::instance)
    HintScript::instance->HideMeaningHint();
  // Passes for 0 as well as for 20 and 40, so the very first level makes this call too.
  if (currentLevel.LevelNumber % 20 == 0 && SeasonCanvas::instance)
    SeasonCanvas::instance->ShowSeasonStart(currentLevel.LevelNumber);
}

bool LevelScript::LoadNextLevel(const std::vector<GeneralLevel>& allselectedModeLevels,
                                const std::vector<std::string>& completedLevelsId) {
  GeneralGameplayScripts& board = *GeneralGameplayScripts::instance;
  if (board.levelfinishPanel) board.levelfinishPanel->Close();
  // A level file that could not be read is not a player who has finished every level.
  if (allselectedModeLevels.empty()) {
    board.ShowBrokenLevel("catalog", "its level file holds no level");
    hasLevel = false;
    return false;
  }
  // Without a level on the board -1 goes in, and the completed count alone decides.
  int next = grid::NextLevelNumber(static_cast<int>(completedLevelsId.size()), hasLevel ? currentLevel.LevelNumber : -1);
  if (board.inputField && !board.inputField->text.empty()) {
    const std::string& typed = board.inputField->text;
    int wanted = 0;
    auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), wanted);
    // Text that is not wholly a number, or a number above the level count, leaves the board as it
    // is; returning true keeps the caller from taking it for the catalog's end.
    if (error != std::errc{} || end != typed.data() + typed.size() || wanted > board.totalNumberOfLevels) return true;
    next = wanted;
  }
  if (next >= 0 && next < static_cast<int>(allselectedModeLevels.size())) {
    LoadLevel(next, allselectedModeLevels, completedLevelsId);
    // Also true when LoadLevel reported a fault; hasLevel tells the two apart.
    return true;
  }
  board.ShowAllLevelsFinishedPanel();
  return false;
}

void LevelScript::FinishLevel(const GeneralLevel& level) {
  GameManager& manager = *GameManager::instance;
  const GameplayModes mode = manager.selectedMode;
  if (mode != GameplayModes::DonutMode_1 && mode != GameplayModes::DonutMode_2 && mode != GameplayModes::BonzaMode) return;
  std::vector<std::string>* completed = manager.player.CompletedLevels(mode, manager.selectedLang);
  // An id goes in once, so replaying a level leaves the count alone; with duplicates the count,
  // which serves as a level number, would run ahead.
  if (completed && std::ranges::find(*completed, level.LevelId) == completed->end()) completed->push_back(level.LevelId);
}

}  // namespace tarvix
