// The shipped catalogs hold the levels the tutorial talks about and the counts the game and
// its seasons rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "Level_Scripts/GeneralLevel.h"
#include "Level_Scripts/JellyLevel.h"
#include "WebService_Scripts/Models/CookieLevel.h"
#include "tools/levelgen/Utf8.h"

namespace {

template <class Record>
std::vector<Record> Catalog(const std::string& name) {
  std::ifstream in(std::filesystem::path(TARVIX_CONTENT_DIR) / "Levels" / (name + ".json"));
  return engine::Json::parse(in).get<std::vector<Record>>();
}

std::vector<std::string> Sorted(std::vector<std::string> items) {
  std::sort(items.begin(), items.end());
  return items;
}

// Whether some answer path moves between tiles that differ in both row and column.
bool HasDiagonalStep(const GeneralLevel& level) {
  std::vector<int> cells;
  for (int cell : level.CellNumbers)
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
  for (const auto& path : level.AnswersIndex) {
    std::vector<int> positions;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, ',');) positions.push_back(std::stoi(part));
    for (size_t i = 1; i < positions.size(); ++i) {
      const int from = cells[positions[i - 1] - 1], to = cells[positions[i] - 1];
      if (from / 96 != to / 96 && from % 96 != to % 96) return true;
    }
  }
  return false;
}

TEST(ShippedCatalogs, HoldEnoughLevels) {
  EXPECT_GE(Catalog<tarvix::CookieLevel>("cookie-levels-fa").size(), 720u);  // 36 seasons of 20
  EXPECT_GE(Catalog<tarvix::CookieLevel>("online-levels-fa").size(), 500u);
  EXPECT_GE(Catalog<GeneralLevel>("bonza-levels-fa").size(), 200u);
  EXPECT_GE(Catalog<JellyLevel>("jelly-levels-fa").size(), 99u);
  EXPECT_GE(Catalog<tarvix::CookieLevel>("cookie-levels-en").size(), 200u);
  for (const char* english : {"donut1-levels-en", "donut2-levels-en", "bonza-levels-en"})
    EXPECT_GE(Catalog<GeneralLevel>(english).size(), 200u) << english;

  // Exactly 370 first-variant levels, then at least 1000 of the second.
  const auto donut = Catalog<GeneralLevel>("donut1-levels-fa");
  ASSERT_GE(donut.size(), 1370u);
  EXPECT_EQ(donut[369].LevelId.substr(0, 3), "f01");
  EXPECT_EQ(donut[370].LevelId.substr(0, 3), "f03");
}

// One episode plays after every eighth word-connect level, to the end of the road.
TEST(ShippedCatalogs, TheStoryLastsTheWholeRoad) {
  std::ifstream in(std::filesystem::path(TARVIX_CONTENT_DIR) / "story" / "StoryJson.json");
  const auto story = engine::Json::parse(in);
  EXPECT_GE(story.size(), Catalog<tarvix::CookieLevel>("cookie-levels-fa").size() / 8);
}

TEST(ShippedCatalogs, WordConnectLevelsNamedByTheTutorial) {
  const auto levels = Catalog<tarvix::CookieLevel>("cookie-levels-fa");
  ASSERT_GE(levels.size(), 45u);
  EXPECT_EQ(Sorted(levels[0].Letters), Sorted({"خ", "ا", "ک"}));
  EXPECT_EQ(Sorted(levels[0].Answers), Sorted({"کاخ", "خاک"}));
  EXPECT_TRUE(levels[0].KeyAnswers.empty());

  EXPECT_NE(std::find(levels[9].KeyAnswers.begin(), levels[9].KeyAnswers.end(), "دهر"), levels[9].KeyAnswers.end());

  EXPECT_TRUE(levels[44].IsConnected);
  EXPECT_NE(std::find(levels[44].Answers.begin(), levels[44].Answers.end(), "کاتر"), levels[44].Answers.end());
}

TEST(ShippedCatalogs, DonutLevelsNamedByTheTutorial) {
  const auto donut = Catalog<GeneralLevel>("donut1-levels-fa");
  EXPECT_EQ(donut[0].FixedLettersIndex, std::vector<int>{-1});  // the hand moves between the first two loose tiles
  EXPECT_NE(donut[1].FixedLettersIndex, std::vector<int>{-1});  // level 2 shows green letters

  // Level 21: two words sharing "گ", the first ending and the second starting with it.
  const auto& shared = donut[20];
  ASSERT_EQ(shared.Answers.size(), 2u);
  EXPECT_EQ(shared.Answers[1], "گوشت");
  EXPECT_EQ(content::SplitLetters(shared.Answers[0]).back(), "گ");
  EXPECT_EQ(shared.AnswersIndex[0].substr(shared.AnswersIndex[0].rfind(',') + 1),
            shared.AnswersIndex[1].substr(0, shared.AnswersIndex[1].find(',')));

  // The first variant keeps to rows and columns; the second variant's first level already
  // steps diagonally, and all its words have four letters.
  for (int n : {0, 100, 369}) EXPECT_FALSE(HasDiagonalStep(donut[n])) << n;
  const auto& irregular = donut[370];
  EXPECT_TRUE(HasDiagonalStep(irregular));
  for (const auto& word : irregular.Answers) EXPECT_EQ(content::SplitLetters(word).size(), 4u) << word;
}

}  // namespace
