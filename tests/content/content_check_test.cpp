// The content checker catches each kind of fault in a small broken file, with a line that
// names the file, the level and the reason.
#include <gtest/gtest.h>

#include "tools/checkcontent/CatalogCheck.h"
#include "tools/checkcontent/ContentCheck.h"

namespace content {
namespace {

// Feeds small broken catalogues to the checker and looks for the expected reason in its output.
// Each parameterised row names one file; the shared helper checks it, joins the described faults
// into one text and searches that. The first suite passes no word lists, while the second passes
// lists loaded once from the game's content folder. The last two tests go round the table: one
// checks a whole folder, the other the rule for Bonza's given letters.
const std::filesystem::path kData = TARVIX_TEST_DATA_DIR;

// The folder doubles as the test's name through FixtureName, and gtest wants names unique, so two
// rows of one suite cannot share a folder.
struct BrokenFixture {
  const char* folder;
  const char* file;
  const char* reason;  // part of the line the checker must print
};

// gtest accepts only letters, digits and underscores in a parameter's name, so "not-json" becomes
// "not_json". Other punctuation in a folder name would still be refused.
std::string FixtureName(const testing::TestParamInfo<BrokenFixture>& param) {
  std::string name = param.param.folder;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

// The reason has to appear somewhere among the faults, so a fixture may raise further ones without
// failing. When it is absent, the whole text is printed to show what was found instead.
void ExpectRejected(const BrokenFixture& fixture, const WordPolicies* words) {
  const auto faults = CheckFile(kData / fixture.folder / fixture.file, words);
  std::string lines;
  for (const auto& fault : faults) lines += Describe(fault) + "\n";
  EXPECT_NE(lines.find(fixture.reason), std::string::npos) << "got:\n" << lines;
  ASSERT_FALSE(faults.empty());
  // rfind with position 0 can match only at the very start, which makes this a starts-with test on
  // the joined text, for example "cookie-levels-fa.json: ".
  EXPECT_EQ(lines.rfind(std::filesystem::path(fixture.file).string() + ": ", 0), 0u) << "each line starts with the file";
}

class BrokenContent : public testing::TestWithParam<BrokenFixture> {};

// The word lists are null here, so the reasons expected in this suite must come from the catalogue
// itself.
TEST_P(BrokenContent, IsRejectedWithItsReason) { ExpectRejected(GetParam(), nullptr); }

// Reasons are matched as substrings: rewording the quoted part breaks its row, while the text
// around it may change freely. Numbers in them pin the place of the fault, as in "3 distinct cells
// for 4 letters".
INSTANTIATE_TEST_SUITE_P(
    EachKindOfFault, BrokenContent,
    testing::Values(
        BrokenFixture{"not-json", "cookie-levels-fa.json", "is not valid JSON"},
        BrokenFixture{"wrong-type", "cookie-levels-fa.json", "entry 0: does not parse"},
        BrokenFixture{"wrong-prefix", "cookie-levels-fa.json", "level 0 (e04-0001): the id does not start with \"f04\""},
        BrokenFixture{"duplicate-id", "cookie-levels-fa.json", "level 1 (f04-0001): the id is used twice"},
        BrokenFixture{"numbering-gap", "cookie-levels-fa.json", "level numbers must run 0, 1, 2"},
        BrokenFixture{"untraceable-answer", "cookie-levels-fa.json", "word \"خوک\" cannot be traced from the wheel letters"},
        BrokenFixture{"untraceable-extra", "cookie-levels-fa.json", "extra word \"کاک\" cannot be traced"},
        BrokenFixture{"cell-conflict", "cookie-levels-fa.json", "cell 4 holds both \"ک\" and \"خ\""},
        BrokenFixture{"bent-word", "cookie-levels-fa.json", "does not run along one row"},
        BrokenFixture{"falls-apart", "cookie-levels-fa.json", "marked connected but falls apart"},
        BrokenFixture{"match-word-missing", "online-levels-fa.json", "crossword word \"خاک\" is not among the extra words"},
        BrokenFixture{"cells-per-letter", "donut1-levels-fa.json", "3 distinct cells for 4 letters"},
        BrokenFixture{"missing-position", "donut1-levels-fa.json", "names a position that does not exist"},
        BrokenFixture{"misspelled-path", "donut1-levels-fa.json", "the path of \"کتاب\" spells \"تکاب\""},
        BrokenFixture{"position-off-path", "donut1-levels-fa.json", "position 5 is on no answer path"},
        BrokenFixture{"against-reading", "donut1-levels-fa.json", "reads against the reading direction"},
        BrokenFixture{"missing-meaning", "donut1-levels-fa.json", "Hints do not give one meaning per answer"},
        BrokenFixture{"bonza-off-board", "bonza-levels-fa.json", "cell 82 is outside the grid"},
        BrokenFixture{"jelly-dead-tile", "jelly-levels-fa.json", "tile \"د\" of column 1 is in no answer"},
        BrokenFixture{"jelly-too-few", "jelly-levels-fa.json", "fewer than 99"},
        BrokenFixture{"story-numbering", "StoryJson.json", "episode entry 1: EpisodeNumber must be 1"},
        BrokenFixture{"story-unknown-pose", "StoryJson.json", "Pos \"Sleepy\" is not a known value"},
        // Catalogue-wide: the third word shared with one earlier level makes a repeat.
        BrokenFixture{"repeated-wheel", "cookie-levels-fa.json", "level 1 (f04-0002): repeats the puzzle of level 0 (f04-0001)"},
        BrokenFixture{"shared-words", "cookie-levels-fa.json", "level 2 (f04-0003): repeats the puzzle of level 1 (f04-0002)"}),
    FixtureName);

// The same catalogues checked against the game's word lists.
const WordPolicies& GameWords() {
  // Loaded on the first call and kept until the program ends, so the tests share one copy and may
  // hold its address.
  static const WordPolicies words = LoadWordPolicies(DefaultSources(TARVIX_CONTENT_DIR));
  return words;
}

class BrokenWords : public testing::TestWithParam<BrokenFixture> {};

TEST_P(BrokenWords, IsRejectedWithItsReason) { ExpectRejected(GetParam(), &GameWords()); }

// Level numbers start at 0, so level 10 is the eleventh to ask for the word and the first over a
// limit of ten. Changing the limit stops the build here until the fixture is changed with it.
static_assert(kMostAskedWordConnect == 10, "overused-word asks for one word eleven times");
INSTANTIATE_TEST_SUITE_P(
    EachWordRule, BrokenWords,
    testing::Values(BrokenFixture{"excluded-extra", "cookie-levels-fa.json", "holds \"کون\", a word of the exclusion list"},
                    BrokenFixture{"unasked-answer", "cookie-levels-fa.json", "asks for \"باده\", which may only be an extra word"},
                    BrokenFixture{"uncommon-answer", "cookie-levels-fa.json", "asks for \"کاک\", which is not in the common list"},
                    BrokenFixture{"overused-word", "cookie-levels-fa.json", "level 10 (f04-0011): asks for \"کاخ\" again"}),
    FixtureName);

TEST(ContentCheck, MissingFilesOfAContentFolderAreFaults) {
  // Absent files have to come back as faults among the others, not end the check: both missing
  // names are looked for in one run.
  const auto faults = CheckContent(kData / "jelly-too-few");  // a folder with no Levels/ inside
  std::string lines;
  for (const auto& fault : faults) lines += Describe(fault) + "\n";
  EXPECT_NE(lines.find("cookie-levels-fa.json: is missing"), std::string::npos) << lines;
  EXPECT_NE(lines.find("StoryJson.json: is missing"), std::string::npos) << lines;
}

// Positions step by the second argument and stay within the third. In the second case 11 would
// still fit into 12 but is not expected, so length is not the sole limit. The parentheses round
// each vector keep the macro from splitting it at its commas.
TEST(ContentCheck, BonzaGivenLettersFollowTheGameRule) {
  EXPECT_EQ(BonzaGivenPositions(0, 5, 14), (std::vector<int>{1, 6, 11}));  // 16 is past the last letter
  EXPECT_EQ(BonzaGivenPositions(26, 4, 12), (std::vector<int>{3, 7}));
  EXPECT_EQ(BonzaGivenPositions(30, 3, 5), (std::vector<int>{1, 4}));
  EXPECT_TRUE(BonzaGivenPositions(80, 3, 20).empty());
}

}  // namespace
}  // namespace content
