// The grid-mode gameplay screen on a fresh device: small donut and bonza catalogs of its own, a
// runtime on the virtual clock, and helpers that drag tiles with the pointer and set the board.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Level_Scripts/LevelFinishPopup.h"
#include "Level_Scripts/LevelSelectManager.h"
#include "Popup_Scripts/SorryPopup.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"
#include "engine/util/analytics.h"
#include "grid/Donut.h"
#include "grid/DonutDrag.h"
#include "grid/GameplayScreen.h"
#include "grid/GeneralGameplayScripts.h"
#include "hints/HintScript.h"
#include "tests/support/fresh_device_test.h"
#include "tests/support/without_guide.h"

namespace tarvix::testing {

// Cells 16 apart on one row of the 96-cell grid are neighbours.
// 0: one word of three letters. 1: two anagrams on two rows. 2: the middle letter given.
// 3: one word of five letters. 4: a path naming a position the level lacks. 370: the first level
// of the second variant.
inline constexpr char kDonutCatalog[] = R"([
  {"LevelId": "f01-a", "LevelNumber": 0, "CharList": ["س", "ر", "د"], "Answers": ["سرد"], "Hints": ["خنک"],
   "FixedLettersIndex": [-1], "AnswersIndex": ["1,2,3"], "CellNumbers": [4560, 4576, 4592]},
  {"LevelId": "f01-b", "LevelNumber": 1, "CharList": ["س", "ر", "د", "د", "ر", "س"], "Answers": ["سرد", "درس"],
   "Hints": ["خنک", "آموختنی"], "FixedLettersIndex": [-1], "AnswersIndex": ["1,2,3", "4,5,6"],
   "CellNumbers": [2000, 2016, 2032, 4000, 4016, 4032]},
  {"LevelId": "f01-c", "LevelNumber": 2, "CharList": ["ب", "ا", "د"], "Answers": ["باد"], "Hints": ["هوا"],
   "FixedLettersIndex": [1], "AnswersIndex": ["1,2,3"], "CellNumbers": [4560, 4576, 4592]},
  {"LevelId": "f01-d", "LevelNumber": 3, "CharList": ["پ", "ن", "ج", "ر", "ه"], "Answers": ["پنجره"], "Hints": ["دریچه"],
   "FixedLettersIndex": [-1], "AnswersIndex": ["1,2,3,4,5"], "CellNumbers": [4544, 4560, 4576, 4592, 4608]},
  {"LevelId": "f01-e", "LevelNumber": 4, "CharList": ["ب", "ا", "د"], "Answers": ["باد"], "Hints": ["هوا"],
   "FixedLettersIndex": [-1], "AnswersIndex": ["1,2,4"], "CellNumbers": [4560, 4576, 4592]},
  {"LevelId": "f03-a", "LevelNumber": 370, "CharList": ["ب", "ا", "د"], "Answers": ["باد"], "Hints": [],
   "FixedLettersIndex": [-1], "AnswersIndex": ["1,2,3"], "CellNumbers": [4560, 4576, 4592]}
])";

// Bonza level 0: five answers over fourteen letters on the 9-column grid.
inline constexpr char kBonzaCatalog[] = R"([
  {"LevelId": "f02-a", "LevelNumber": 0, "CharList": ["آ", "ب", "پ", "ت", "ث", "ج", "چ", "ح", "خ", "د", "ذ", "ر", "ز", "ژ"],
   "Answers": ["آبپ", "تثج", "چحخ", "دذر", "زژ"], "Hints": [], "FixedLettersIndex": [-1],
   "AnswersIndex": ["1,2,3", "4,5,6", "7,8,9", "10,11,12", "13,14"],
   "CellNumbers": [1, 2, 3, 10, 11, 12, 19, 20, 21, 28, 29, 30, 37, 38], "Question": "الفبا ۱"}
])";

class GridScreenTest : public FreshDeviceTest {
 protected:
  GridScreenTest() : FreshDeviceTest(7) {
    WriteContent("Levels/donut1-levels-fa.json", kDonutCatalog);
    WriteContent("Levels/bonza-levels-fa.json", kBonzaCatalog);
    WriteContent("story/StoryJson.json", "[]");
    runtime.scenes().Register(kGameplayScene, BuildGameplay);
    runtime.scenes().Register("MainMenu", [](engine::Node&) {});
  }
  ~GridScreenTest() override { LevelSelectManager::selectedLevelNumber = 0; }

  // Opens the screen in `mode` on the 1-based level `number` and lets the first frames run.
  // These tests play the board: the guide's talks are taken off (tests/tutorial has them).
  GeneralGameplayScripts& Open(GameplayModes mode, int number) {
    Game().selectedMode = mode;
    LevelSelectManager::selectedLevelNumber = number;
    runtime.scenes().LoadScene(kGameplayScene);
    runtime.AdvanceFrames(2);
    RemoveGuide(runtime);
    return Board();
  }
  static GeneralGameplayScripts& Board() { return *GeneralGameplayScripts::instance; }
  static HintScript& Hints() { return *HintScript::instance; }
  static Donut& Tile(int position) { return *Board().TileAt(position); }

  // Puts `letters` on positions 1, 2, ... without moving any tile.
  static void Arrange(const std::vector<std::string>& letters) {
    for (std::size_t i = 0; i < letters.size(); ++i) Tile(static_cast<int>(i) + 1).SetText(letters[i]);
  }
  static std::vector<std::string> Letters() {
    std::vector<std::string> letters;
    for (const Donut* tile : Board().donutList) letters.push_back(tile->text());
    return letters;
  }

  static engine::Vec2 ScreenOf(engine::Vec3 canvas) { return engine::CanvasToScreen(canvas.xy()); }
  // Drags the tile at `position` so that it is let go over the canvas point `drop`.
  void Drag(int position, engine::Vec3 drop) {
    runtime.input().PointerDown(ScreenOf(Tile(position).node().worldPosition()));
    runtime.AdvanceFrames(1);
    const engine::Vec2 finger = ScreenOf(drop - engine::Vec3{0, DonutDrag::kLift, 0});
    runtime.input().PointerMove(finger);
    runtime.AdvanceFrames(1);
    runtime.input().PointerUp(finger);
    runtime.AdvanceFrames(1);
  }

  int& Coins() { return Game().player.CoinCount; }
  bool ResultShown() const { return LevelFinishPopup::instance && LevelFinishPopup::instance->node().activeInHierarchy(); }
  bool SorryShown() const { return SorryPopup::instance && SorryPopup::instance->content->activeSelf(); }
  bool HintsEnabled() const { return Hints().LetterHintButton->interactable; }

  // The analytics lines written so far that contain `text`.
  int EventsWith(const std::string& text) const {
    std::ifstream file(engine::AnalyticsFile());
    int count = 0;
    for (std::string line; std::getline(file, line);) count += line.find(text) != std::string::npos;
    return count;
  }
};

}  // namespace tarvix::testing
