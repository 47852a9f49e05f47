/*
 * Checks the story's rules without a scene or runtime: when an episode is due, how episodes are
 * read from JSON, and how titles and lines become display text.
 */
#include <gtest/gtest.h>

#include "story/StoryRules.h"

namespace tarvix {
namespace {

// Level numbers count from 0, so 7 is the eighth level and 15 the sixteenth. The second argument
// tells whether the level is the player's newest.
TEST(StoryRules, EpisodeIsDueBeforeEveryEighthNewestLevel) {
  EXPECT_TRUE(IsStoryDue(7, true));
  EXPECT_FALSE(IsStoryDue(7, false));  // a replay
  EXPECT_TRUE(IsStoryDue(15, true));
  EXPECT_FALSE(IsStoryDue(8, true));
  EXPECT_FALSE(IsStoryDue(6, true));
}

TEST(StoryRules, ReadsEnumsByNameOrNumberAndRejectsOthers) {
  // The sample mixes both spellings on purpose: SFX and Pos are given by name, LMR and Character
  // by number.
  const auto node = engine::Json::parse(R"({"EpisodeNumber": 2, "Title": "t", "Place": "none",
      "Time": "شب", "Dialogs": [{"Index": 0, "Text": "a&b", "SFX": "doorbell", "LMR": 2,
      "Pos": "Happy", "CharacterNameFa": "x", "Character": 13}]})").get<StoryNode>();
  ASSERT_EQ(node.Dialogs.size(), 1u);
  EXPECT_EQ(node.Dialogs[0].SFX, SFX::doorbell);
  EXPECT_EQ(static_cast<int>(node.Dialogs[0].SFX), 3);
  EXPECT_EQ(node.Dialogs[0].LMR, LMR::r);
  EXPECT_EQ(node.Dialogs[0].Pos, Pos::Happy);
  EXPECT_EQ(node.Dialogs[0].Character, Character::bahador);
  EXPECT_EQ(engine::Json(node).get<StoryNode>(), node);
  EXPECT_THROW(engine::Json::parse(R"({"SFX": "kazoo"})").get<Dialog>(), nlohmann::json::exception);
  EXPECT_THROW(engine::Json::parse(R"({"LMR": 3})").get<Dialog>(), nlohmann::json::exception);
}

TEST(StoryRules, TitleCardAndLines) {
  StoryNode node;
  node.EpisodeNumber = 3;
  node.Title = "آغاز";
  EXPECT_EQ(EpisodeTitle(node), "قسمت 4 \nآغاز");  // as its tile in the story list counts it
  EXPECT_EQ(TitleCardLine("none"), "");
  EXPECT_EQ(TitleCardLine("کافه"), "کافه");
  // Each & becomes a line break, a trailing one included.
  EXPECT_EQ(DialogLineText("یک&دو&"), "یک\nدو\n");
  const std::vector<StoryNode> story{node};
  // The lookup goes by EpisodeNumber, not position: episode 3 sits at index 0. Comparing addresses
  // shows that the list's own element is returned, not a copy.
  EXPECT_EQ(FindEpisode(story, 3), &story[0]);
  EXPECT_EQ(FindEpisode(story, 4), nullptr);
}

}  // namespace
}  // namespace tarvix
