/*
 * Puts a word-connect level on the screen and restores what the player had already uncovered.
 * LoadLevel copies the catalog record, builds the parallel lists of words and cells, places the
 * letters and tiles, and then reveals the cells known from before. The found words are derived
 * from the board at the very end, so that step depends on all the reveals before it. The class
 * works through the single instances of the controller, the wheel and the tile manager, which must
 * exist before a level is loaded.
 */
#include "cookie/CookieLevelScript.h"

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "Level_Scripts/LevelCatalogs.h"
#include "cookie/CookieGameplayScripts.h"
#include "cookie/CupDummyAnswer.h"
#include "cookie/LetterContainer.h"
#include "cookie/SharedCookieScripts.h"
#include "cookie/TileManager.h"
#include "cookie/WordText.h"
#include "engine/platform/platform.h"
#include "engine/text/persian.h"
#include "engine/util/analytics.h"
#include "engine/util/debug_log.h"
#include "story/TutorialScript.h"

namespace tarvix {

namespace {

const std::map<int, bool>& StatusMap(const GameManager& manager) {
  return manager.selectedLang == Lang::En ? manager.cookieEnLevelStatus : manager.cookieFaLevelStatus;
}

}  // namespace

void CookieLevelScript::SetCurrentLevel(const CookieLevel& record) {
  currentLevel = record;
  RemoveSpaces(currentLevel);
  allAcceptableAnswers.clear();
  allAcceptableAnswersCellNumbers.clear();
  // Keeps both lists the same length even if the record has fewer cell strings than words: three
  // words with two strings give the third an empty one, so an index into the words always fits the
  // cells.
  auto add = [this](const std::vector<std::string>& words, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < words.size(); ++i) {
      allAcceptableAnswers.push_back(words[i]);
      allAcceptableAnswersCellNumbers.push_back(i < cells.size() ? cells[i] : "");
    }
  };
  add(currentLevel.Answers, currentLevel.AnswersCellNumbers);
  add(currentLevel.KeyAnswers, currentLevel.KeyAnswersCellNumbers);
}

// Takes the 0-based number: 24 becomes 25, which divides by 25 but not by 4, so it asks; 99
// becomes 100, which divides by both, so it does not.
bool CookieLevelScript::IsRatingLevel(int levelNumber) {
  int number = levelNumber + 1;
  return levelNumber != 0 && number % 25 == 0 && number % 4 != 0;
}

void CookieLevelScript::LoadLevel(int levelNumber, const std::vector<CookieLevel>& allselectedModeLevels,
                                  const std::vector<std::string>& /*completedLevelsId*/) {
  GameManager& manager = *GameManager::instance;
  auto& controller = *CookieGameplayScripts::instance;
  controller.OnLevelLoading(levelNumber);
  engine::LogCustomEvent("PlayerCoinInLevel", {{"Level", levelNumber + 1},
                                               {"GameMode", std::string(ToString(manager.selectedMode))},
                                               {"Coins", manager.player.CoinCount}});

  // The record found may lie after the number asked for, so the status, season and frontier checks
  // below read currentLevel.LevelNumber instead of the argument.
  const CookieLevel* record = FindLevel(allselectedModeLevels, levelNumber);
  if (record == nullptr) {
    engine::DebugLog("word-connect: no level at or after " + std::to_string(levelNumber));
    return;
  }
  SetCurrentLevel(*record);
  controller.ShowLevelCaption();

  LetterContainer::instance->PlaceLetters(currentLevel);
  const auto& status = StatusMap(manager);
  auto levelStatus = status.find(currentLevel.LevelNumber);
  // Being in the map at all means finished; the stored value tells whether every key answer was
  // found too.
  bool finishedBefore = levelStatus != status.end();
  try {
    TileManager::instance->PlaceTiles(currentLevel, finishedBefore);
  } catch (const std::invalid_argument& error) {
    engine::DebugLog("word-connect level " + currentLevel.LevelId + " is malformed: " + error.what());
    engine::ShowToast(engine::PersianDisplay("این مرحله قابل بازی نیست"), engine::ToastLength::Long);
    return;
  }

  controller.RequestRewardedVideo();
  if (TutorialScript::instance) TutorialScript::instance->CheckForCookieTutorialLoadLevel(levelNumber + 1);

  if (IsRatingLevel(levelNumber) && Prefs::Get(keys::cafeBazaarComment) != "true" && SharedCookieScripts::instance)
    SharedCookieScripts::instance->ShowRatePopup();
  // The number is 0-based, so 0, 20 and 40 match, which the player sees as levels 1, 21 and 41.
  if (currentLevel.LevelNumber % 20 == 0) controller.ShowSeasonStart(currentLevel.LevelNumber);

  // Emptied before the last step fills the list again; words left from the previous level could
  // otherwise be judged as already found.
  controller.playerCorrectAnswers.clear();
  controller.playerDummyAnswers.clear();
  if (CupDummyAnswer::instance) CupDummyAnswer::instance->GetLastLevelDummyAnswers();

  if (manager.IsLastLevel(currentLevel.LevelNumber)) {
    // The saved string is read before the reveal, so cells shown again from it are already on
    // record. On other levels only the copy in memory is cleared, and the frontier level's stored
    // cells stay for its next load.
    CookieGameplayScripts::savedDiscovered = std::string(Prefs::Get(keys::savedDiscovered));
    TileManager::instance->RevealRange(CookieGameplayScripts::GetSavedDiscovered());
  } else {
    CookieGameplayScripts::savedDiscovered.clear();
  }

  // A replay of a level finished without every key answer: the normal words stand solved, and
  // so do the key answers found in an earlier play.
  if (finishedBefore && !levelStatus->second) {
    for (const std::string& cells : currentLevel.AnswersCellNumbers) TileManager::instance->RevealRange(SplitCellNumbers(cells));
    for (size_t j = 0; j < currentLevel.KeyAnswers.size() && j < currentLevel.KeyAnswersCellNumbers.size(); ++j)
      if (Contains(controller.usedKeyAnswers, currentLevel.KeyAnswers[j]))
        TileManager::instance->RevealRange(SplitCellNumbers(currentLevel.KeyAnswersCellNumbers[j]));
  }
  AddRevealedAnswersToPlayerAnswers();
}

bool CookieLevelScript::LoadNextLevel(const std::vector<CookieLevel>& allselectedModeLevels,
                                      const std::vector<std::string>& completedLevelsId) {
  // From level number 9 the next is 10; in a catalog of 10 that is out of range, so the panel is
  // shown instead.
  int next = completedLevelsId.empty() ? 0 : currentLevel.LevelNumber + 1;
  if (next < static_cast<int>(allselectedModeLevels.size())) {
    LoadLevel(next, allselectedModeLevels, completedLevelsId);
    return true;
  }
  CookieGameplayScripts::instance->ShowAllLevelsFinishedPanel();
  return false;
}

void CookieLevelScript::FinishLevel(const CookieLevel& level) {
  GameManager& manager = *GameManager::instance;
  std::vector<std::string>* completed = manager.player.CompletedLevels(GameplayModes::CookieMode, manager.selectedLang);
  // The controller takes the size of this list as the frontier level's number, so a level entered
  // twice would push the frontier one too far.
  if (completed && !Contains(*completed, level.LevelId)) completed->push_back(level.LevelId);
}

// Reads the board, not the history of traces, so a word whose cells were all filled by crossing
// words counts too. It appends without looking for duplicates and expects an empty list.
void CookieLevelScript::AddRevealedAnswersToPlayerAnswers() {
  auto& found = CookieGameplayScripts::instance->playerCorrectAnswers;
  const CrosswordBoard& board = TileManager::instance->board();
  auto addRevealed = [&](const std::vector<std::string>& words, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < words.size() && i < cells.size(); ++i)
      if (board.AreDiscovered(SplitCellNumbers(cells[i]))) found.push_back(words[i]);
  };
  addRevealed(currentLevel.Answers, currentLevel.AnswersCellNumbers);
  addRevealed(currentLevel.KeyAnswers, currentLevel.KeyAnswersCellNumbers);
}

}  // namespace tarvix
