// A fresh device for each test: an empty data folder, a small content folder of our own, a
// runtime on the virtual clock, and the game manager started on it when asked.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Helper_Scripts/GameManager.h"
#include "engine/core/runtime.h"
#include "engine/json/record.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/util/analytics.h"
#include "engine/util/data_folder.h"
#include "engine/util/file_io.h"
#include "engine/util/random.h"
#include "engine/util/settings.h"
#include "engine/util/temporary_folder.h"

namespace tarvix::testing {

// `count` levels with ids prefix + number, numbered 0.. in order.
inline engine::Json Catalog(std::string_view prefix, int count) {
  engine::Json levels = engine::Json::array();
  for (int i = 0; i < count; ++i)
    levels.push_back({{"LevelId", std::string(prefix) + std::to_string(i)}, {"LevelNumber", i}, {"Answers", {"a b"}}});
  return levels;
}

class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    setenv("TARVIX_CONTENT_DIR", content.Path().c_str(), 1);
    setenv("TARVIX_SECURE_STORE_KEY", "key material of the tests", 1);
    engine::Settings::Reload();
    engine::SetDataFolder(data.Path());
    engine::SetAnalyticsFile({});
    engine::Preferences::Close();
    engine::Random::Seed(7);
    GameManager::hooks = {};
    WriteContent("Levels/patterns-fa.json", R"([{"PatternId":1,"PatternName":"p","WordCount":1}])");
    WriteContent("Levels/donut1-levels-fa.json", Catalog("f01-", 400).dump());
    WriteContent("Levels/bonza-levels-fa.json", Catalog("f02-", 40).dump());
    WriteContent("Levels/cookie-levels-fa.json", Catalog("f04-", 40).dump());
    WriteContent("Levels/cookie-levels-en.json", Catalog("e04-", 3).dump());
    WriteContent("Levels/jelly-levels-fa.json", Catalog("j-", 5).dump());
    WriteContent("story/StoryJson.json", R"([{"EpisodeNumber":0,"Title":"t","Dialogs":[]}])");
  }
  ~GameTest() override {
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

  // The game manager as the start-up screen creates it: InitializeGame runs in its Awake.
  GameManager& StartGame() {
    return runtime.scenes().root().AddChild("GameManager").AddComponent<GameManager>();
  }

  // What the secure store holds under a key, as parsed JSON.
  static engine::Json StoredJson(std::string_view key) {
    return engine::Json::parse(engine::Preferences::Secure().GetString(key, "null"));
  }

  engine::TemporaryFolder data;
  engine::TemporaryFolder content;
  engine::Runtime runtime;
};

}  // namespace tarvix::testing
