// When an episode is due and how its title card and lines read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "story/StoryNode.h"

namespace tarvix {

// The episode plays before the 8th, 16th, 24th, ... level (0-based `levelNumber` mod 8 = 7)
// when it is the player's newest level and not a tutorial level.
bool IsStoryDue(int levelNumber, bool isNewestLevel);

// The first episode numbered `episodeNumber`, or nullptr when the story has no such episode.
const StoryNode* FindEpisode(const std::vector<StoryNode>& story, int episodeNumber);

std::string EpisodeTitle(const StoryNode& node);       // "قسمت {n + 1} \n{title}"
std::string TitleCardLine(std::string_view text);      // "none" shows nothing
std::string DialogLineText(std::string_view text);     // "&" becomes a line break

}  // namespace tarvix
