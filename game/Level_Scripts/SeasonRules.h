// Level select's arithmetic: seasons of 20 levels, paging, and how each tile looks.
#pragma once

#include <optional>

namespace tarvix {

inline constexpr int kSeasonSize = 20;

int MaxSeasonNumber(int totalLevelCount);      // ⌊(total − 1) / 20⌋
int SeasonOfCompletedCount(int completedCount);  // the season holding the current level

// Number shown in the season-count caption.
int SeasonCountCaption(bool donutMode1, int currentLevelNumber, int seasonNumber, int maxSeasonNumber);

// Paging by `pageCount` seasons from `seasonNumber`: clamped to the existing seasons and never
// past the season of the current level.
int PagedSeason(int seasonNumber, int pageCount, int maxSeasonNumber, int currentLevelNumber);

struct PagingButtons {
  bool backward = true;  // previous and previous-5
  bool forward = true;   // next and next-5
  friend bool operator==(const PagingButtons&, const PagingButtons&) = default;
};
PagingButtons PagingFor(int season, int maxSeasonNumber, int currentLevelNumber);

// Levels on the page of `season`: those left from 20 × season on, at most 20.
int PageSize(int season, int totalLevelCount);

enum class TileSymbol { None, Lock, Present, Wheel, Story };
enum class TileLook { Normal, Complete, InComplete };  // the values of LevelState

struct TileMarks {
  bool locked = false;
  bool current = false;
  TileLook look = TileLook::Normal;
  TileSymbol symbol = TileSymbol::None;  // shown in place of the number
  friend bool operator==(const TileMarks&, const TileMarks&) = default;
};

struct TileContext {
  int currentLevelNumber = 1;   // C: completed + 1
  bool story = false;           // the episode list
  bool tutorialLevel = false;   // the tile's number is a tutorial level number
  std::optional<bool> keyAnswersFound;  // word-connect status of this level, when recorded
};

// Marks tile L. `storyChaptersLeft` is the page's budget of story symbols; each one used is taken.
TileMarks MarkTile(int levelNumber, const TileContext& context, int& storyChaptersLeft);

}  // namespace tarvix
