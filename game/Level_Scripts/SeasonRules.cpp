/*
 * Pure arithmetic on level counts, with no state kept between calls. Seasons count from 0 and
 * levels from 1, so season s holds levels 20s + 1 to 20s + 20.
 */
#include "Level_Scripts/SeasonRules.h"

#include <algorithm>

namespace tarvix {

int MaxSeasonNumber(int totalLevelCount) { return (totalLevelCount - 1) / kSeasonSize; }

// With 20 completed the current level is 21, which gives season 1.
int SeasonOfCompletedCount(int completedCount) { return completedCount / kSeasonSize; }

int SeasonCountCaption(bool donutMode1, int currentLevelNumber, int seasonNumber, int maxSeasonNumber) {
  if (!donutMode1) return maxSeasonNumber + 1;
  if (currentLevelNumber <= 400) return 20;
  // Grows in steps of five: season 20 gives 5 × (21 / 5 + 1) = 25, season 24 gives 30.
  return 5 * ((seasonNumber + 1) / 5 + 1);
}

int PagedSeason(int seasonNumber, int pageCount, int maxSeasonNumber, int currentLevelNumber) {
  // With current level 45, paging 5 on from season 0 steps back from 5 to 2, whose first level is
  // 41.
  int season = std::clamp(seasonNumber + pageCount, 0, std::max(maxSeasonNumber, 0));
  while (season > 0 && kSeasonSize * season + 1 > currentLevelNumber) --season;
  return season;
}

PagingButtons PagingFor(int season, int maxSeasonNumber, int currentLevelNumber) {
  const bool holdsCurrent = kSeasonSize * season < currentLevelNumber &&
                            currentLevelNumber <= kSeasonSize * season + kSeasonSize;
  return {season != 0, !(season >= maxSeasonNumber || holdsCurrent)};
}

int PageSize(int season, int totalLevelCount) {
  return std::clamp(totalLevelCount - kSeasonSize * season, 0, kSeasonSize);
}

namespace {

// The order of tests matters: 40 divides by 20, 8 and 4, and gets the present.
TileSymbol LevelSymbol(int level, const TileContext& context, int& storyChaptersLeft) {
  if (level % 20 == 0) return TileSymbol::Present;
  if (context.tutorialLevel) return TileSymbol::None;
  if (level % 8 == 0) {
    if (storyChaptersLeft <= 0) return TileSymbol::None;  // the tile keeps what it shows
    --storyChaptersLeft;
    return TileSymbol::Story;
  }
  if (level % 4 == 0) return TileSymbol::Wheel;
  return TileSymbol::None;
}

}  // namespace

TileMarks MarkTile(int level, const TileContext& context, int& storyChaptersLeft) {
  const int current = context.currentLevelNumber;
  TileMarks marks;
  if (level == current) {
    marks.current = true;
  } else if (level > current) {
    marks.locked = true;
    marks.symbol = TileSymbol::Lock;
  } else {
    // A level with no recorded status counts as complete.
    marks.look = context.keyAnswersFound.value_or(true) ? TileLook::Complete : TileLook::InComplete;
    return marks;
  }
  if (context.story) {
    if (marks.current) {  // the next episode is not open yet
      marks.locked = true;
      marks.symbol = TileSymbol::Lock;
    }
    return marks;
  }
  // A reward symbol replaces the lock picture, but the tile stays locked.
  if (TileSymbol symbol = LevelSymbol(level, context, storyChaptersLeft); symbol != TileSymbol::None)
    marks.symbol = symbol;
  return marks;
}

}  // namespace tarvix
