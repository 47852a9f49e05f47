// A fresh device with a small content folder of our own: catalogs of every mode and a one-episode
// story; the game manager starts when a test asks for Game().
#pragma once

#include <string>
#include <string_view>

#include "engine/json/record.h"
#include "engine/storage/preferences.h"
#include "engine/util/file_io.h"
#include "tests/support/fresh_device_test.h"

namespace tarvix::testing {

// `count` levels with ids prefix + number, numbered 0.. in order.
inline engine::Json Catalog(std::string_view prefix, int count) {
  engine::Json levels = engine::Json::array();
  for (int i = 0; i < count; ++i)
    levels.push_back({{"LevelId", std::string(prefix) + std::to_string(i)}, {"LevelNumber", i}, {"Answers", {"a b"}}});
  return levels;
}

class GameTest : public FreshDeviceTest {
 protected:
  GameTest() : FreshDeviceTest(7) {
    WriteContent("Levels/patterns-fa.json", R"([{"PatternId":1,"PatternName":"p","WordCount":1}])");
    WriteContent("Levels/donut1-levels-fa.json", Catalog("f01-", 400).dump());
    WriteContent("Levels/bonza-levels-fa.json", Catalog("f02-", 40).dump());
    WriteContent("Levels/cookie-levels-fa.json", Catalog("f04-", 40).dump());
    WriteContent("Levels/cookie-levels-en.json", Catalog("e04-", 3).dump());
    WriteContent("Levels/jelly-levels-fa.json", Catalog("j-", 5).dump());
    WriteContent("story/StoryJson.json", R"([{"EpisodeNumber":0,"Title":"t","Dialogs":[]}])");
  }

  // What the secure store holds under a key, as parsed JSON.
  static engine::Json StoredJson(std::string_view key) {
    return engine::Json::parse(engine::Preferences::Secure().GetString(key, "null"));
  }
};

}  // namespace tarvix::testing
