// The word-connect screen on a fresh device: its own small catalog, empty stores, a runtime on
// the virtual clock, the game manager started, and helpers that trace words with the pointer.
#pragma once

#include <string>
#include <vector>

#include "Helper_Scripts/Prefs.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "cookie/CookieGameplayScripts.h"
#include "cookie/CookieModeScreen.h"
#include "cookie/LetterContainer.h"
#include "cookie/TileManager.h"
#include "cookie/WordText.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"
#include "tests/support/fresh_device_test.h"
#include "tests/support/letter_wheel.h"
#include "tests/support/without_guide.h"

namespace tarvix::testing {

// Level 0: two words and a key word on separate rows, two extra words (one too short).
// Levels 1 and 2: one word each.
inline constexpr char kCatalog[] = R"([
  {"LevelId": "f04-a", "LevelNumber": 0, "Letters": ["ک", "ا", "خ", "ر"],
   "Answers": ["کاخ", "خار"], "AnswersCellNumbers": ["4,5,6", "13,14,15"],
   "KeyAnswers": ["کارخ"], "KeyAnswersCellNumbers": ["22,23,24,25"],
   "DummyAnswers": ["اخر", "کر"], "IsConnected": false},
  {"LevelId": "f04-b", "LevelNumber": 1, "Letters": ["د", "ر", "س"],
   "Answers": ["درس"], "AnswersCellNumbers": ["13,14,15"], "KeyAnswers": [], "KeyAnswersCellNumbers": [],
   "DummyAnswers": [], "IsConnected": false},
  {"LevelId": "f04-c", "LevelNumber": 2, "Letters": ["ب", "ا", "د"],
   "Answers": ["باد"], "AnswersCellNumbers": ["13,14,15"], "KeyAnswers": [], "KeyAnswersCellNumbers": [],
   "DummyAnswers": [], "IsConnected": false}
])";

class CookieScreenTest : public FreshDeviceTest {
 protected:
  CookieScreenTest() : FreshDeviceTest(11) {
    WriteContent("Levels/cookie-levels-fa.json", kCatalog);
    WriteContent("story/StoryJson.json", "[]");
    runtime.scenes().Register(kCookieModeScene, BuildCookieMode);
    runtime.scenes().Register("MainMenu", [](engine::Node&) {});
  }
  ~CookieScreenTest() override { SelectedCookieLevelNumber() = 0; }

  // Opens the screen on the 1-based level `number` (0: the newest level) and lets the letters settle.
  // These tests play the board: the guide's first-level talk is taken off (tests/tutorial has it).
  CookieGameplayScripts& Open(int number = 0) {
    Game().selectedMode = GameplayModes::CookieMode;
    SelectedCookieLevelNumber() = number;
    runtime.scenes().LoadScene(kCookieModeScene);
    runtime.AdvanceFrames(1);
    RemoveGuide(runtime);
    runtime.Advance(0.5);
    return *CookieGameplayScripts::instance;
  }

  std::vector<engine::Node*> LettersOf(const std::string& word) { return testing::LettersOf(word); }
  void Trace(const std::vector<engine::Node*>& letters) { testing::Trace(runtime, letters); }
  void TraceWord(const std::string& word) { Trace(LettersOf(word)); }

  bool Discovered(int cell) const {
    const CrosswordBoard& board = TileManager::instance->board();
    return board.allTiles().at(board.FindTile(cell)).isDiscovered;
  }
  int Coins() { return Game().player.CoinCount; }
  bool ResultShown() const { return LevelFinishPopup::instance && LevelFinishPopup::instance->node().activeInHierarchy(); }
};

}  // namespace tarvix::testing
