/*
 * Opens the level-select panel over prepared progress and checks the season it lands on, the state
 * of its tiles and what choosing one does. Seasons count from 0 and hold 20 levels, so 45
 * completed levels open season 2, levels 41 to 60. Tiles appear one after another, so time has to
 * be advanced after opening or paging before they are read. In JellyMode the same panel lists
 * story episodes, numbered from 0.
 */
#include "Level_Scripts/LevelSelectManager.h"
#include "Level_Scripts/LevelTile.h"
#include "engine/text/persian.h"
#include "progression_fixture.h"
#include "story/StoryTeller.h"

namespace tarvix::testing {
namespace {

class LevelSelectTest : public ProgressionTest {
 protected:
  LevelSelectManager& OpenPanel(GameplayModes mode) {
    OpenScene("MainMenu", [this](engine::Node& canvas) {
      panel_ = &BuildLevelSelectPanel(canvas);
      BuildStoryTeller(canvas);
    });
    // Set before Open, so the panel fills itself for this mode.
    Game().selectedMode = mode;
    panel_->Open();
    runtime.Advance(1);  // 20 tiles, one every 0.02 s (a frame or two each)
    return *panel_;
  }
  // Searches by the tile's own number, since its position depends on the season shown. A number
  // outside that season throws, which fails the test with a message instead of returning a bad
  // reference.
  LevelTile& Tile(int levelNumber) {
    for (LevelTile* tile : panel_->tiles())
      if (tile->LevelNumber == levelNumber) return *tile;
    throw std::out_of_range("no tile " + std::to_string(levelNumber));
  }

 private:
  LevelSelectManager* panel_ = nullptr;
};

TEST_F(LevelSelectTest, FortyFiveCompletedLevelsOpenOnTheThirdSeason) {
  CompleteCookieLevels(45);
  Game().cookieFaLevelStatus[42] = false;  // level 43 missed a key answer
  LevelSelectManager& panel = OpenPanel(GameplayModes::CookieMode);
  ASSERT_EQ(panel.tiles().size(), 20u);
  EXPECT_EQ(panel.seasonNumber, 2);
  EXPECT_EQ(panel.seasonNumberText->text, engine::PersianDisplay("فصل 3"));
  EXPECT_EQ(Game().currentSeasonName, "مربای بالنگ");
  EXPECT_EQ(Tile(43).LevelState, LevelState::InComplete);
  EXPECT_EQ(Tile(44).LevelState, LevelState::Complete);
  // The first level after the 45 completed ones is the current one, and the levels after it are
  // locked.
  EXPECT_TRUE(Tile(46).IsCurrentLevel);
  EXPECT_TRUE(Tile(46).glow->activeSelf());
  for (int level = 47; level <= 60; ++level) EXPECT_TRUE(Tile(level).IsLocked) << level;
  EXPECT_TRUE(Tile(48).IsStory);  // the story has two episodes left to tell
  EXPECT_TRUE(Tile(56).IsStory);
  EXPECT_TRUE(Tile(52).IsWheel);
  EXPECT_TRUE(Tile(60).IsPresent);
  EXPECT_FALSE(Tile(52).levelNumberText->node().activeSelf());
  EXPECT_FALSE(panel.nextSeasonButton->interactable);
  EXPECT_TRUE(panel.prevSeasonButton->interactable);
}

TEST_F(LevelSelectTest, PagingStopsAtTheFirstSeasonAndNeverPassesTheCurrentOne) {
  CompleteCookieLevels(45);
  LevelSelectManager& panel = OpenPanel(GameplayModes::CookieMode);
  // From season 2 this would lead to -3 and stops at 0. The jump of 5 further down would lead to 5
  // and stops at 2, the season of the current level.
  panel.ChangeSeason(-5);
  runtime.Advance(1);
  EXPECT_EQ(panel.seasonNumber, 0);
  EXPECT_EQ(panel.tiles().front()->LevelNumber, 1);
  EXPECT_FALSE(panel.prev5SeasonButton->interactable);
  panel.ChangeSeason(5);
  runtime.Advance(1);
  EXPECT_EQ(panel.seasonNumber, 2);
  EXPECT_EQ(panel.tiles().size(), 20u);
}

TEST_F(LevelSelectTest, OnlyOpenTilesLoadTheirLevel) {
  // An empty scene under this name gives the tile something to load.
  runtime.scenes().Register("CookieMode", [](engine::Node&) {});
  CompleteCookieLevels(45);
  LevelSelectManager& panel = OpenPanel(GameplayModes::CookieMode);
  // Level 50 lies beyond the current level 46, so nothing may change: the panel stays up and no
  // return is noted.
  Tile(50).LoadLevel();
  EXPECT_FALSE(Game().backToLevelSelect);
  EXPECT_TRUE(panel.node().activeSelf());
  Tile(44).LoadLevel();
  EXPECT_TRUE(Game().backToLevelSelect);
  EXPECT_EQ(LevelSelectManager::selectedLevelNumber, 44);
  EXPECT_FALSE(panel.node().activeSelf());
  // The scene change is not immediate and needs a few frames.
  runtime.AdvanceFrames(3);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "CookieMode");
}

TEST_F(LevelSelectTest, AnEnglishPlayerSeesEveryLevelOfTheEnglishCatalogWhateverWasPlayedLast) {
  // Numbers 0 to 44 make 45 levels, and 44 / 20 gives 2 as the last season.
  engine::Json levels = engine::Json::array();
  for (int i = 0; i < 45; ++i)
    levels.push_back({{"LevelId", "e04-" + std::to_string(i)}, {"LevelNumber", i}, {"Letters", {"a", "b"}},
                      {"Answers", {"ab"}}, {"AnswersCellNumbers", {"14,13"}}});
  WriteContent("Levels/cookie-levels-en.json", levels.dump());
  CompleteCookieLevels(0);
  Game().player.CookieModeLang = Lang::En;
  // Differs from CookieModeLang on purpose: the panel has to follow the mode's own language.
  Game().selectedLang = Lang::Fa;  // the last mode played was Persian
  Game().SetFilePaths();
  LevelSelectManager& panel = OpenPanel(GameplayModes::CookieMode);
  EXPECT_EQ(panel.selectedLang, Lang::En);
  EXPECT_EQ(panel.totalLevelCount, 45);
  EXPECT_EQ(panel.maxSeasonNumber, 2);
  EXPECT_EQ(panel.tiles().size(), 20u);
  EXPECT_EQ(panel.modeNameText->text, "Jam");

  // Back in Persian, past the English catalog's length: the Persian count was left alone.
  Game().LoadCookieLevels();  // as the word-connect screen reads the English catalog
  Game().player.CookieModeLang = Lang::Fa;
  Game().SetFilePaths();
  // 210 / 20 gives season 10, which the 45 English levels could not reach.
  CompleteCookieLevels(210);
  panel.Open();
  runtime.Advance(1);
  EXPECT_EQ(panel.totalLevelCount, kCookieLevels);
  EXPECT_EQ(panel.seasonNumber, 10);
}

TEST_F(LevelSelectTest, AfterAFinishedLevelTheCurrentTileUnlocks) {
  CompleteCookieLevels(3);
  LevelSelectManager& panel = OpenPanel(GameplayModes::CookieMode);
  panel.Open(true);
  // Short enough to find the unlock picture still showing, yet long enough for the first four
  // tiles to appear.
  runtime.Advance(0.2);
  LevelTile& current = Tile(4);
  EXPECT_TRUE(current.unlock->node().activeSelf());
  runtime.Advance(0.35 + 0.5);  // half a second, then the frames at 0.1 s each
  EXPECT_EQ(current.unlock->picture, "unlock_4");
  runtime.Advance(0.4);
  // The picture ends fully transparent. The tile before the current one shows no unlock at all.
  EXPECT_FLOAT_EQ(current.unlock->color.a, 0);
  EXPECT_FALSE(Tile(3).unlock->node().activeSelf());
}

TEST_F(LevelSelectTest, TheStoryListReplaysSeenEpisodesOnly) {
  // One episode has been seen, so tile 0 is open and tile 1 is still locked.
  Prefs::Set(keys::currentEpisode, 1);
  OpenPanel(GameplayModes::JellyMode);
  EXPECT_FALSE(Tile(0).IsLocked);
  EXPECT_TRUE(Tile(1).IsLocked);
  // The locked tile is tried first, since after the open one the story would be active either way.
  Tile(1).LoadLevel();
  EXPECT_FALSE(StoryTeller::instance->isActive);
  Tile(0).LoadLevel();
  EXPECT_TRUE(StoryTeller::instance->isActive);
  EXPECT_FALSE(StoryTeller::instance->isCurrentLevel);  // a replay never moves the counter
}

}  // namespace
}  // namespace tarvix::testing
