/*
 * Holds the story's stateless rules: when an episode is due, which one it is and how its texts
 * read.
 */
#include "story/StoryRules.h"

#include <algorithm>

#include "story/TutorialLevels.h"

namespace tarvix {

bool IsStoryDue(int levelNumber, bool isNewestLevel) {
  // Level 7 passes the first test (7 % 8 = 7) and level 8 doesn't (0); the tutorial check takes
  // the number plus 1.
  return levelNumber % 8 == 7 && !IsTutorialLevel(levelNumber + 1) && isNewestLevel;
}

const StoryNode* FindEpisode(const std::vector<StoryNode>& story, int episodeNumber) {
  auto it = std::ranges::find(story, episodeNumber, &StoryNode::EpisodeNumber);
  // The pointer leads into the caller's vector, so it holds only while that vector is left
  // unchanged.
  return it == story.end() ? nullptr : &*it;
}

std::string EpisodeTitle(const StoryNode& node) {
  // Counted from 1 for the player, as the episode's tile in the story list is.
  return "قسمت " + std::to_string(node.EpisodeNumber + 1) + " \n" + node.Title;
}

std::string TitleCardLine(std::string_view text) {
  return text == "none" ? std::string() : std::string(text);
}

std::string DialogLineText(std::string_view text) {
  std::string line(text);
  std::ranges::replace(line, '&', '\n');
  return line;
}

}  // namespace tarvix
