// Both single-player screens on a fresh device with catalogs long enough for every teaching level:
// each donut level is one word of three letters, each word-connect level two words on the wheel
// "ک ا خ ر" with one extra word. Helpers tap the screen, read the bubble and find the copies.
#pragma once

#include <string>
#include <string_view>

#include "Level_Scripts/LevelFinishPopup.h"
#include "Level_Scripts/LevelSelectManager.h"
#include "cookie/CookieGameplayScripts.h"
#include "cookie/CookieModeScreen.h"
#include "cookie/LetterContainer.h"
#include "cookie/TileManager.h"
#include "cookie/WordText.h"
#include "engine/input/input.h"
#include "engine/json/record.h"
#include "engine/text/persian.h"
#include "engine/ui/camera.h"
#include "engine/ui/toast.h"
#include "grid/Donut.h"
#include "grid/GameplayScreen.h"
#include "grid/GeneralGameplayScripts.h"
#include "hints/CookieHelpScript.h"
#include "hints/HintScript.h"
#include "story/TutorialHand.h"
#include "story/TutorialScript.h"
#include "tests/support/fresh_device_test.h"

namespace tarvix::testing {

inline std::string DonutLevels(int count) {
  engine::Json levels = engine::Json::array();
  for (int i = 0; i < count; ++i)
    levels.push_back({{"LevelId", "f01-" + std::to_string(i)}, {"LevelNumber", i}, {"CharList", {"س", "ر", "د"}},
                      {"Answers", {"سرد"}}, {"Hints", {"خنک"}}, {"FixedLettersIndex", {-1}},
                      {"AnswersIndex", {"1,2,3"}}, {"CellNumbers", {4560, 4576, 4592}}});
  return levels.dump();
}

inline std::string CookieLevels(int count) {
  engine::Json levels = engine::Json::array();
  for (int i = 0; i < count; ++i)
    levels.push_back({{"LevelId", "f04-" + std::to_string(i)}, {"LevelNumber", i}, {"Letters", {"ک", "ا", "خ", "ر"}},
                      {"Answers", {"کاخ", "خار"}}, {"AnswersCellNumbers", {"4,5,6", "13,14,15"}},
                      {"KeyAnswers", engine::Json::array()}, {"KeyAnswersCellNumbers", engine::Json::array()},
                      {"DummyAnswers", {"اخر"}}, {"IsConnected", false}});
  return levels.dump();
}

class TutorialTest : public FreshDeviceTest {
 protected:
  TutorialTest() : FreshDeviceTest(5) {
    WriteContent("Levels/donut1-levels-fa.json", DonutLevels(50));
    WriteContent("Levels/cookie-levels-fa.json", CookieLevels(12));
    WriteContent("story/StoryJson.json", "[]");
    runtime.scenes().Register(kGameplayScene, BuildGameplay);
    runtime.scenes().Register(kCookieModeScene, BuildCookieMode);
    runtime.scenes().Register("MainMenu", [](engine::Node&) {});
  }
  ~TutorialTest() override {
    LevelSelectManager::selectedLevelNumber = 0;
    SelectedCookieLevelNumber() = 0;
  }

  // The grid screen in `mode` on the 1-based `level`.
  void OpenGrid(GameplayModes mode, int level) {
    Game().selectedMode = mode;
    LevelSelectManager::selectedLevelNumber = level;
    runtime.scenes().LoadScene(kGameplayScene);
    runtime.AdvanceFrames(2);
  }
  // The word-connect screen on the 1-based `level`, its letters settled.
  void OpenCookie(int level) {
    Game().selectedMode = GameplayModes::CookieMode;
    SelectedCookieLevelNumber() = level;
    runtime.scenes().LoadScene(kCookieModeScene);
    runtime.Advance(0.5);
  }

  static TutorialScript& Guide() { return *TutorialScript::instance; }
  static engine::Node& Hand() { return Guide().hand->node(); }
  static bool Talking() { return Guide().isTalking(); }
  static bool Dimmed() { return Guide().panel->activeInHierarchy(); }
  static std::string Bubble() { return Guide().bubbleText->text; }
  // The guide is talking and its line holds `word` (a whole word, shaped as it is on screen).
  static bool Mentions(std::string_view word) {
    return Talking() && Bubble().find(engine::PersianDisplay(word)) != std::string::npos;
  }

  void PointerAt(engine::Vec2 canvas) {
    runtime.input().PointerDown(engine::CanvasToScreen(canvas));
    runtime.AdvanceFrames(1);
    runtime.input().PointerUp(engine::CanvasToScreen(canvas));
    runtime.AdvanceFrames(1);
  }
  void TapScreen() { PointerAt({0, 300}); }                       // anywhere: the guide goes on
  void Press(const engine::Node& node) { PointerAt(node.worldPosition().xy()); }
  void ReadAll() {
    for (int i = 0; i < 8 && Talking(); ++i) TapScreen();
  }
  void PressBack() {
    runtime.input().KeyDown(engine::Key::Back);
    runtime.AdvanceFrames(1);
    runtime.input().KeyUp(engine::Key::Back);
    runtime.AdvanceFrames(1);
  }

  // The copy over the panel of the widget named `name`, shown now; null if none.
  static engine::Node* ShownCopy(std::string_view name) {
    for (const auto& child : Guide().container->children())
      if (child->name == name && child->activeSelf()) return child.get();
    return nullptr;
  }

  // The wheel letters that spell `word`, traced with the pointer.
  void TraceWord(const std::string& word) {
    std::vector<engine::Vec2> points;
    std::vector<bool> used(LetterContainer::instance->allCookies.size());
    for (const std::string& letter : SplitLetters(word))
      for (std::size_t i = 0; i < used.size(); ++i)
        if (!used[i] && LetterContainer::instance->allCookies[i]->Letter() == letter) {
          used[i] = true;
          points.push_back(engine::CanvasToScreen(LetterContainer::instance->allCookies[i]->node().worldPosition().xy()));
          break;
        }
    runtime.input().PointerDown(points.front());
    runtime.AdvanceFrames(1);
    for (std::size_t i = 1; i < points.size(); ++i) {
      runtime.input().PointerMove(points[i]);
      runtime.AdvanceFrames(1);
    }
    runtime.input().PointerUp(points.back());
    runtime.AdvanceFrames(1);
  }
  // Finishes the open word-connect level and waits for its result popup.
  void SolveCookie() {
    TraceWord("کاخ");
    TraceWord("خار");
    runtime.Advance(1.6);
  }
  // Finishes the open donut level by setting its tiles right, and waits for the result popup.
  void SolveDonut() {
    GeneralGameplayScripts& board = *GeneralGameplayScripts::instance;
    const std::vector<std::string> word{"س", "ر", "د"};
    for (std::size_t i = 0; i < word.size(); ++i) board.TileAt(static_cast<int>(i) + 1)->SetText(word[i]);
    board.CheckForCorrectWords();
    runtime.Advance(2.5);
  }
  static bool ResultShown() { return LevelFinishPopup::instance && LevelFinishPopup::instance->node().activeInHierarchy(); }
  int& Coins() { return Game().player.CoinCount; }
};

}  // namespace tarvix::testing
