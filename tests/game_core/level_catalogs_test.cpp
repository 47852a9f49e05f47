/*
 * Checks how level catalogs are parsed, cleaned, loaded and searched. ParseCatalog turns JSON text
 * into a list of levels or an error text, and LoadCatalog does this for a content file but answers
 * a failure with an empty list and a log line. FindLevel then looks up a number in such a list and
 * gives a pointer into it, or null.
 */
#include "Level_Scripts/LevelCatalogs.h"
#include "engine/util/debug_log.h"
#include "game_fixture.h"

namespace tarvix {
namespace {

using testing::GameTest;

// Keeps the given order and puts the number in the id, so a test can tell which entry was found.
std::vector<CookieLevel> Numbered(std::initializer_list<int> numbers) {
  std::vector<CookieLevel> catalog;
  for (int n : numbers) catalog.push_back(CookieLevel{.LevelId = "f04-" + std::to_string(n), .LevelNumber = n});
  return catalog;
}

TEST(LevelCatalogs, FindsTheLevelOrTheNextExistingNumber) {
  // The 5 stands before the 4 on purpose: asking for 3 must give 4, the next number up, not the
  // first larger entry in the list. Asking for 6 skips the absent 7 and 8 and gives 9.
  auto catalog = Numbered({0, 1, 2, 5, 4, 9});
  const std::pair<int, const char*> cases[] = {{0, "f04-0"}, {2, "f04-2"}, {3, "f04-4"}, {5, "f04-5"}, {6, "f04-9"}, {9, "f04-9"}};
  for (auto [wanted, id] : cases) {
    const CookieLevel* level = FindLevel(catalog, wanted);
    ASSERT_NE(level, nullptr) << wanted;
    EXPECT_EQ(level->LevelId, id) << wanted;
  }
  EXPECT_EQ(FindLevel(catalog, 10), nullptr);  // past the largest number: none, not an endless search
  EXPECT_EQ(FindLevel(std::vector<CookieLevel>{}, 0), nullptr);
}

TEST(LevelCatalogs, SpacesInWordsAreRemovedAtLoad) {
  auto cookie = ParseCatalog<CookieLevel>(
      R"([{"LevelId":"f04-0","Answers":["سیب زمینی"],"KeyAnswers":["a b c"],"DummyAnswers":[" x "],"Letters":[" "]}])");
  ASSERT_TRUE(cookie) << cookie.error();
  const CookieLevel& level = cookie.value()[0];
  // Inner spaces go as well as outer ones, so a two-word answer becomes one run of letters, as it
  // has to be spelled from single letters.
  EXPECT_EQ(level.Answers, std::vector<std::string>{"سیبزمینی"});
  EXPECT_EQ(level.KeyAnswers, std::vector<std::string>{"abc"});
  EXPECT_EQ(level.DummyAnswers, std::vector<std::string>{"x"});
  EXPECT_EQ(level.Letters, std::vector<std::string>{" "});  // only the words are cleaned
  auto general = ParseCatalog<GeneralLevel>(R"([{"LevelId":"f01-0","Answers":["two words"],"FixedLettersIndex":[-1]}])");
  ASSERT_TRUE(general);
  EXPECT_EQ(general.value()[0].Answers, std::vector<std::string>{"twowords"});
  EXPECT_EQ(general.value()[0].FixedLettersIndex, std::vector<int>{-1});
}

TEST(LevelCatalogs, MalformedCatalogsAreClearErrors) {
  // Each text is paired with a part of the expected error. Entries count from 0, so the bad
  // LevelNumber in the second record is reported as entry 1.
  const std::pair<const char*, const char*> cases[] = {
      {"not json", "not JSON"}, {R"({"LevelId":"x"})", "not a JSON array"}, {R"([{"LevelId":"a"},{"LevelNumber":"two"}])", "entry 1"},
      {"[5]", "entry 0"}};
  for (auto [text, reason] : cases) {
    auto parsed = ParseCatalog<GeneralLevel>(text);
    ASSERT_FALSE(parsed) << text;
    EXPECT_NE(parsed.error().find(reason), std::string::npos) << parsed.error();
  }
}

TEST_F(GameTest, UnreadableLevelFilesGiveEmptyCatalogsAndAreLogged) {
  WriteContent("Levels/bonza-levels-fa.json", "[{\"LevelNumber\":");
  engine::ScopedLogCapture log;
  EXPECT_TRUE(LoadCatalog<GeneralLevel>("Levels/bonza-levels-fa").empty());
  EXPECT_TRUE(log.Contains("bonza-levels-fa"));
  EXPECT_TRUE(LoadCatalog<JellyLevel>("Levels/missing-levels").empty());
  EXPECT_TRUE(log.Contains("missing-levels"));
  // An intact file under the same folder still loads, so the empty results above come from the
  // files and not from the setup.
  EXPECT_EQ(LoadCatalog<JellyLevel>("Levels/jelly-levels-fa").size(), 5u);
}

}  // namespace
}  // namespace tarvix
