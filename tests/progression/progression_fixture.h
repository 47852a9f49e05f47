// A fresh device for the progression screens: an empty data folder, a content folder with a
// word-connect catalog and a short story, a runtime on the virtual clock and the game manager.
#pragma once

#include <string>

#include "Helper_Scripts/Prefs.h"
#include "engine/json/record.h"
#include "engine/ui/camera.h"
#include "tests/support/fresh_device_test.h"

namespace tarvix::testing {

inline constexpr int kCookieLevels = 400;

inline std::string CookieId(int levelNumber) { return "f04-" + std::to_string(levelNumber); }

class ProgressionTest : public FreshDeviceTest {
 protected:
  ProgressionTest() : FreshDeviceTest(5) {
    engine::Json levels = engine::Json::array();
    for (int i = 0; i < kCookieLevels; ++i)
      levels.push_back({{"LevelId", CookieId(i)}, {"LevelNumber", i}, {"Letters", {"ا", "ب", "د"}}, {"Answers", {"باد"}},
                        {"AnswersCellNumbers", {"13,14,15"}}});
    WriteContent("Levels/cookie-levels-fa.json", levels.dump());
    WriteContent("story/StoryJson.json", R"([
      {"EpisodeNumber": 0, "Title": "آغاز", "Place": "کافه", "Time": "none", "Dialogs": [
        {"Index": 0, "Text": "سلام&خوش آمدی", "SFX": "doorbell", "LMR": "l", "Pos": "Happy",
         "CharacterNameFa": "مازیار", "Character": "maziyar"},
        {"Index": 1, "Text": "بعدی", "SFX": "none", "LMR": 2, "Pos": 0, "CharacterNameFa": "استاد", "Character": 1}]},
      {"EpisodeNumber": 1, "Title": "دوم", "Place": "none", "Time": "شب", "Dialogs": []}])");
  }
  // The player has completed the first `count` Persian word-connect levels.
  void CompleteCookieLevels(int count) {
    auto& list = Game().player.CookieModeFaCompletedLevels;
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(CookieId(i));
    Game().selectedMode = GameplayModes::CookieMode;
    Game().selectedLang = Lang::Fa;
  }

  // Builds a scene of the given name whose canvas gets `build`, and opens it.
  template <class Build>
  void OpenScene(const std::string& name, Build build) {
    Game();
    runtime.scenes().Register(name, [build](engine::Node& root) {
      engine::Node& canvas = root.AddChild("Canvas");
      canvas.AddComponent<engine::Canvas>();
      build(canvas);
    });
    runtime.scenes().LoadScene(name);
    runtime.AdvanceFrames(2);
  }
};

}  // namespace tarvix::testing
