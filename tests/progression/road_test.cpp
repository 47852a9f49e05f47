/*
 * Walks one route through the game's registered scenes: main menu, mode choice, level select, a
 * word-connect level and home again. The screens are reached through static instances, which are
 * read anew after a scene change because `menu` belongs to the scene that was left.
 */
#include "Level_Scripts/LevelSelectManager.h"
#include "Level_Scripts/LevelTile.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "Scenes/SceneRegistry.h"
#include "cookie/CookieGameplayScripts.h"
#include "progression_fixture.h"

namespace tarvix::testing {
namespace {

class RoadTest : public ProgressionTest {
 protected:
  // The chosen level number outlives the fixture; left set, it would carry over into the next
  // test.
  ~RoadTest() override { SelectedCookieLevelNumber() = 0; }
};

// From the main menu through level select into a chosen word-connect level and back.
TEST_F(RoadTest, ATileOfLevelSelectOpensItsLevelAndHomeReturnsToLevelSelect) {
  CompleteCookieLevels(5);
  RegisterGameScenes(runtime.scenes());
  runtime.scenes().LoadScene("MainMenu");
  runtime.AdvanceFrames(2);
  MainMenuScript& menu = *MainMenuScript::instance;
  menu.OnPointerDownPlay();
  menu.SelectMode("CookieMode");
  runtime.Advance(1);
  LevelTile* third = nullptr;
  for (LevelTile* tile : menu.levelSelect->tiles())
    if (tile->LevelNumber == 3) third = tile;
  ASSERT_NE(third, nullptr);
  third->LoadLevel();
  EXPECT_TRUE(menu.loadingPanel->activeSelf());
  runtime.Advance(0.5);
  ASSERT_EQ(runtime.scenes().activeSceneName(), "CookieMode");
  ASSERT_NE(CookieGameplayScripts::instance, nullptr);
  // Tiles count from 1 and the catalog from 0, so tile 3 opens LevelNumber 2.
  EXPECT_EQ(CookieGameplayScripts::instance->levelScript.currentLevel.LevelNumber, 2);

  CookieGameplayScripts::instance->BackToMainMenu();
  runtime.Advance(0.5);
  ASSERT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
  EXPECT_TRUE(MainMenuScript::instance->levelSelect->node().activeSelf());
  EXPECT_FALSE(Game().backToLevelSelect);
}

}  // namespace
}  // namespace tarvix::testing
