// A fresh device for each test: an empty data folder, an empty content folder that the test fills
// with its own catalogs and story, the secure store's key, closed stores, a seeded random sequence,
// the game's shared state reset and a runtime on the virtual clock.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "Helper_Scripts/GameManager.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/util/analytics.h"
#include "engine/util/data_folder.h"
#include "engine/util/random.h"
#include "engine/util/settings.h"
#include "engine/util/temporary_folder.h"
#include "tests/support/shared_game_state.h"

namespace tarvix::testing {

class FreshDeviceTest : public ::testing::Test {
 protected:
  explicit FreshDeviceTest(std::uint64_t randomSeed) {
    setenv("TARVIX_CONTENT_DIR", content.Path().c_str(), 1);
    setenv("TARVIX_SECURE_STORE_KEY", "key material of the tests", 1);
    engine::Settings::Reload();
    engine::SetDataFolder(data.Path());
    engine::SetAnalyticsFile({});
    engine::Preferences::Close();
    engine::Random::Seed(randomSeed);
    ResetSharedGameState();
  }
  ~FreshDeviceTest() override {
    engine::Preferences::Close();
    engine::SetDataFolder({});
    ResetSharedGameState();
    unsetenv("TARVIX_CONTENT_DIR");
    unsetenv("TARVIX_SECURE_STORE_KEY");
    engine::Settings::Reload();
  }

  // A content file, `relative` to the content folder (as "Levels/cookie-levels-fa.json").
  void WriteContent(const std::string& relative, std::string_view text) {
    auto file = content.Path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  // The game manager, created the first time as the start-up screen creates it (InitializeGame
  // runs in its Awake).
  GameManager& Game() {
    if (GameManager::instance == nullptr) runtime.scenes().root().AddChild("GameManager").AddComponent<GameManager>();
    return *GameManager::instance;
  }

  engine::TemporaryFolder data;
  engine::TemporaryFolder content;
  engine::Runtime runtime;
};

}  // namespace tarvix::testing
