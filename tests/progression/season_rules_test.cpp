/*
 * Checks the arithmetic behind level select without a runtime or a scene: the season a player is
 * on, the look of its tiles, the paging buttons and where a page turn lands. Seasons count from 0
 * and hold 20 levels, the last possibly fewer, while tile levels count from 1. MarkTile uses up
 * the chapter count handed to it as it gives out story symbols, so a page is marked in rising
 * order with one running count.
 */
#include <gtest/gtest.h>

#include <map>

#include "Level_Scripts/NameHelper.h"
#include "Level_Scripts/SeasonRules.h"

namespace tarvix {
namespace {

// Marks one season's page the way the panel does, tile after tile.
std::map<int, TileMarks> MarkPage(int season, int totalLevels, TileContext context, int storyChapters,
                                  bool (*isTutorial)(int) = nullptr) {
  std::map<int, TileMarks> page;
  for (int i = 1; i <= PageSize(season, totalLevels); ++i) {
    // Season 2 with a full page gives 20 * 2 + 1 = 41 up to 60.
    const int level = 20 * season + i;
    context.tutorialLevel = isTutorial != nullptr && isTutorial(level);
    page[level] = MarkTile(level, context, storyChapters);
  }
  return page;
}

TEST(SeasonRules, FortyFiveCompletedLevelsOpenOnTheThirdSeason) {
  const int completed = 45, total = 200;
  const int season = SeasonOfCompletedCount(completed);
  ASSERT_EQ(season, 2);
  // The context takes the current level counted from 1, hence one more than the completed count.
  const auto page = MarkPage(season, total, TileContext{completed + 1}, 5,
                             [](int level) { return level == 41 || level == 43 || level == 45; });
  EXPECT_EQ(page.begin()->first, 41);
  EXPECT_EQ(page.rbegin()->first, 60);
  for (int level = 41; level <= 45; ++level) {
    EXPECT_EQ(page.at(level).look, TileLook::Complete) << level;
    EXPECT_EQ(page.at(level).symbol, TileSymbol::None) << level;
  }
  EXPECT_TRUE(page.at(46).current);
  EXPECT_FALSE(page.at(46).locked);
  for (int level = 47; level <= 60; ++level) EXPECT_TRUE(page.at(level).locked) << level;
  // Symbol and lock are separate: 48, 52, 56 and 60 are locked too, but their story, wheel or
  // present replaces the lock symbol.
  EXPECT_EQ(page.at(47).symbol, TileSymbol::Lock);
  EXPECT_EQ(page.at(48).symbol, TileSymbol::Story);
  EXPECT_EQ(page.at(52).symbol, TileSymbol::Wheel);
  EXPECT_EQ(page.at(56).symbol, TileSymbol::Story);
  // 60 is four past a multiple of eight, as 52 is, but the last level of a season shows the
  // present instead of the wheel.
  EXPECT_EQ(page.at(60).symbol, TileSymbol::Present);
  EXPECT_EQ(PagingFor(season, MaxSeasonNumber(total), completed + 1), (PagingButtons{true, false}));
}

TEST(SeasonRules, StorySymbolsStopWhenTheChaptersRunOut) {
  // The single chapter goes to level 48, which leaves none for 56.
  const auto page = MarkPage(2, 200, TileContext{46}, 1);
  EXPECT_EQ(page.at(48).symbol, TileSymbol::Story);
  EXPECT_EQ(page.at(56).symbol, TileSymbol::Lock);  // keeps its lock
}

TEST(SeasonRules, TutorialLevelsCarryNoWheelOrStory) {
  int chapters = 5;
  EXPECT_EQ(MarkTile(4, TileContext{4, false, true}, chapters).symbol, TileSymbol::None);
  EXPECT_EQ(MarkTile(20, TileContext{4, false, true}, chapters).symbol, TileSymbol::Present);
  EXPECT_EQ(chapters, 5);
}

TEST(SeasonRules, MissedKeyAnswersShowTheIncompleteLook) {
  int chapters = 0;
  // Level 3 lies before current level 10 and so counts as completed; only the key answers decide
  // between the two looks.
  TileContext missed{10};
  missed.keyAnswersFound = false;
  EXPECT_EQ(MarkTile(3, missed, chapters).look, TileLook::InComplete);
  missed.keyAnswersFound = true;
  EXPECT_EQ(MarkTile(3, missed, chapters).look, TileLook::Complete);
}

TEST(SeasonRules, StoryListLocksTheNextEpisode) {
  int chapters = 9;
  const TileContext story{2, true};  // two episodes seen: 0 and 1 open
  EXPECT_EQ(MarkTile(1, story, chapters).look, TileLook::Complete);
  // Episodes count from 0, so the tile equal to the count is the next, locked one. In a level list
  // that tile would be the open, current one.
  const TileMarks next = MarkTile(2, story, chapters);
  EXPECT_TRUE(next.locked);
  EXPECT_EQ(next.symbol, TileSymbol::Lock);
  EXPECT_EQ(MarkTile(8, story, chapters).symbol, TileSymbol::Lock);  // no story symbols in the story
}

TEST(SeasonRules, PagingStaysBetweenTheFirstAndTheCurrentSeason) {
  const int max = MaxSeasonNumber(200);  // 9
  EXPECT_EQ(PagedSeason(2, -5, max, 46), 0);
  EXPECT_EQ(PagedSeason(2, -1, max, 46), 1);
  EXPECT_EQ(PagedSeason(2, 1, max, 46), 2);
  // 0 + 5 stops at season 2, which holds level 46, long before the catalog's last season. With
  // current level 1000 only the catalog limits the turn: 8 + 5 becomes 9.
  EXPECT_EQ(PagedSeason(0, 5, max, 46), 2);
  EXPECT_EQ(PagedSeason(0, 1, max, 1), 0);
  EXPECT_EQ(PagedSeason(0, 5, max, 1000), 5);
  EXPECT_EQ(PagedSeason(8, 5, max, 1000), 9);
}

TEST(SeasonRules, NewPlayerSeesOnlyTheFirstLevelOpen) {
  const auto page = MarkPage(0, 100, TileContext{1}, 5);
  EXPECT_TRUE(page.at(1).current);
  for (int level = 2; level <= 20; ++level) EXPECT_TRUE(page.at(level).locked) << level;
  EXPECT_EQ(PagingFor(0, MaxSeasonNumber(100), 1), (PagingButtons{false, false}));
}

TEST(SeasonRules, SeasonCountCaption) {
  EXPECT_EQ(SeasonCountCaption(true, 400, 19, 30), 20);
  // The caption is not the plain number of seasons: 401 levels fill 21 of them.
  EXPECT_EQ(SeasonCountCaption(true, 401, 20, 30), 25);
  EXPECT_EQ(SeasonCountCaption(true, 481, 24, 30), 30);
  EXPECT_EQ(SeasonCountCaption(false, 481, 24, 30), 31);
  EXPECT_EQ(MaxSeasonNumber(20), 0);  // English catalogs: one season
  EXPECT_EQ(PageSize(0, 20), 20);
  // Two full seasons take 40 of the 45 levels, leaving five.
  EXPECT_EQ(PageSize(2, 45), 5);
}

TEST(NameHelper, SeasonListsHaveTheirFullLength) {
  EXPECT_EQ(donut1FaSeasons.size(), 156u);
  EXPECT_EQ(donut1FaSeasons[21], "سالاد فصل * یک");
  // Checking the last entry besides one near the start catches names that have shifted in between.
  EXPECT_EQ(donut1FaSeasons[155], "ماهی دودی * سه");
  EXPECT_EQ(cookieFaSeasons.size(), 36u);
  EXPECT_EQ(bonzaFaSeasons.size(), 10u);
  EXPECT_EQ(jellyFaSeasons[9], "صفحه 10");
}

}  // namespace
}  // namespace tarvix
