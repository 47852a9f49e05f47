// A fresh device for the progression screens: an empty data folder, a content folder with a
// word-connect catalog and a short story, a runtime on the virtual clock and the game manager.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Helper_Scripts/GameManager.h"
#include "Helper_Scripts/Prefs.h"
#include "engine/core/runtime.h"
#include "engine/json/record.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/camera.h"
#include "engine/util/analytics.h"
#include "engine/util/data_folder.h"
#include "engine/util/random.h"
#include "engine/util/settings.h"
#include "engine/util/temporary_folder.h"

namespace tarvix::testing {

inline constexpr int kCookieLevels = 400;

inline std::string CookieId(int levelNumber) { return "f04-" + std::to_string(levelNumber); }

class ProgressionTest : public ::testing::Test {
 protected:
  ProgressionTest() {
    setenv("TARVIX_CONTENT_DIR", content.Path().c_str(), 1);
    setenv("TARVIX_SECURE_STORE_KEY", "key material of the tests", 1);
    engine::Settings::Reload();
    engine::SetDataFolder(data.Path());
    engine::SetAnalyticsFile({});
    engine::Preferences::Close();
    engine::Random::Seed(5);
    GameManager::hooks = {};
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
  ~ProgressionTest() override {
    engine::Preferences::Close();
    engine::SetDataFolder({});
    GameManager::hooks = {};
    unsetenv("TARVIX_CONTENT_DIR");
    unsetenv("TARVIX_SECURE_STORE_KEY");
    engine::Settings::Reload();
  }

  void WriteContent(const std::string& relative, std::string_view text) {
    auto file = content.Path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  GameManager& Game() {
    if (GameManager::instance == nullptr) runtime.scenes().root().AddChild("GameManager").AddComponent<GameManager>();
    return *GameManager::instance;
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

  engine::TemporaryFolder data;
  engine::TemporaryFolder content;
  engine::Runtime runtime;
};

}  // namespace tarvix::testing
