// The generator: reproducible from its seed, sound by the checker, complete in its extra words,
// and laying words out where the game's board expects them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "tools/checkcontent/ContentCheck.h"
#include "tools/levelgen/Catalogs.h"
#include "tools/levelgen/CookieLevels.h"
#include "tools/levelgen/Crossword.h"
#include "tools/levelgen/Png.h"
#include "tools/levelgen/Standalone.h"
#include "tools/levelgen/Utf8.h"

#include <zlib.h>

namespace content {
namespace {

// Binary mode matters because the callers compare files byte for byte. A file that cannot be
// opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes one full set of catalogs to a temporary folder and returns its path; the caller removes
// it. The process id in the name keeps test processes running side by side apart.
std::filesystem::path Generate(const std::string& name, uint64_t seed, CatalogSizes sizes = SmallCatalogSizes()) {
  const auto dir = std::filesystem::temp_directory_path() / ("tarvix-levelgen-" + name + "-" + std::to_string(::getpid()));
  // Clears what an earlier run may have left, which would otherwise upset the file count and the
  // comparisons.
  std::filesystem::remove_all(dir);
  GenerateOptions options;
  options.sources = DefaultSources(TARVIX_CONTENT_DIR);
  options.outputDir = dir;
  options.chartPath = dir / "curve.png";
  options.seed = seed;
  options.sizes = sizes;
  GenerateCatalogs(options);
  return dir;
}

// Holds two runs with the same seed, made once for the whole suite because generating is the
// costly part. The tests share these folders, so they must only read them.
class SmallRun : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    first_ = Generate("a", 7);
    again_ = Generate("b", 7);
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(first_);
    std::filesystem::remove_all(again_);
  }
  static std::filesystem::path first_, again_;
};
std::filesystem::path SmallRun::first_, SmallRun::again_;

TEST_F(SmallRun, SameSeedGivesByteIdenticalFiles) {
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(first_)) {
    ++files;
    const auto name = entry.path().filename();
    // Looks up the same name in the second run; a file missing there reads as empty and so
    // differs.
    EXPECT_EQ(ReadAll(entry.path()), ReadAll(again_ / name)) << name;
  }
  EXPECT_EQ(files, 13u);  // the twelve level files and the chart
}

TEST_F(SmallRun, EveryFileItWritesPassesTheChecker) {
  for (const auto& entry : std::filesystem::directory_iterator(first_)) {
    // The chart lies in the same folder and is not a catalog.
    if (entry.path().extension() != ".json") continue;
    for (const auto& fault : CheckFile(entry.path())) ADD_FAILURE() << Describe(fault);
  }
}

TEST_F(SmallRun, EveryDictionaryWordOfAWheelIsAccepted) {
  const Lexicon persian = LoadPersian(DefaultSources(TARVIX_CONTENT_DIR));
  const auto levels = engine::Json::parse(ReadAll(first_ / "cookie-levels-fa.json")).get<std::vector<tarvix::CookieLevel>>();
  for (const auto& level : levels) {
    std::set<std::string> accepted(level.Answers.begin(), level.Answers.end());
    accepted.insert(level.KeyAnswers.begin(), level.KeyAnswers.end());
    accepted.insert(level.DummyAnswers.begin(), level.DummyAnswers.end());
    LetterCounts wheel;
    for (const auto& letter : level.Letters) wheel.Add(persian.alphabet.IdOf(letter));
    for (const Word& word : persian.full)
      if (wheel.CanForm(word)) {
        EXPECT_TRUE(accepted.contains(word.text)) << level.LevelId << " refuses " << word.text;
      }
  }
}

// The wheel is a base word's letters, so some accepted word always uses every letter; and a
// level holds the curve's words, or one fewer where the board could not lay them all out.
TEST_F(SmallRun, WheelsFollowTheCurve) {
  const std::set<int> named = {0, 9, 44};  // the tutorial's levels hold the words it talks about
  for (const char* name : {"cookie-levels-fa", "cookie-levels-en"}) {
    const auto levels = engine::Json::parse(ReadAll(first_ / (std::string(name) + ".json"))).get<std::vector<tarvix::CookieLevel>>();
    for (const auto& level : levels) {
      std::vector<std::string> words = level.Answers;
      words.insert(words.end(), level.KeyAnswers.begin(), level.KeyAnswers.end());
      const int asked = static_cast<int>(words.size());
      words.insert(words.end(), level.DummyAnswers.begin(), level.DummyAnswers.end());
      EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const std::string& word) { return SplitLetters(word).size() == level.Letters.size(); }))
          << name << " " << level.LevelId << " has no word of all its letters";
      if (named.contains(level.LevelNumber)) continue;
      const CookieShape shape = CookieShapeFor(level.LevelNumber);
      EXPECT_EQ(static_cast<int>(level.Letters.size()), shape.letters) << name << " " << level.LevelId;
      EXPECT_GE(asked, shape.words - 1) << name << " " << level.LevelId;
    }
  }
}

TEST(LevelGenerator, TheCurveNeverStepsBack) {
  for (int n = 1; n < 720; ++n) {
    const CookieShape before = CookieShapeFor(n - 1), shape = CookieShapeFor(n);
    EXPECT_GE(shape.letters, before.letters) << n;
    EXPECT_GE(shape.words, before.words) << n;
    if (n > 100) {  // the first levels bring key words in by turns
      EXPECT_GE(shape.keys, before.keys) << n;
    }
  }
  EXPECT_EQ(CookieShapeFor(299).letters, 7);
  EXPECT_GE(CookieShapeFor(299).words, 7);
  EXPECT_GT(CookieShapeFor(719).words, CookieShapeFor(299).words);
}

TEST(LevelGenerator, ExtraWordsAreWordsOfTheirOwn) {
  const std::set<std::string> dictionary = {"کتاب", "درخت", "دست", "کم", "کمان", "بازی", "دما"};
  for (const char* inflected : {"کتابم", "کتابها", "کتابهایش", "درختان", "دستشان", "بازیی"})
    EXPECT_TRUE(PersianInflected(inflected, dictionary)) << inflected;
  // "کمان" is "کم" with a plural ending only by its spelling; a stem of two letters proves nothing.
  // After ا a double ی is the adjective ending of "دما", not a misspelling.
  for (const char* word : {"کتاب", "کمان", "کتابی", "درختکاری", "دمایی"}) EXPECT_FALSE(PersianInflected(word, dictionary)) << word;

  WordNetIndex index;
  for (const char* lemma : {"cat", "bake", "box", "city", "mix", "xiv"}) index.lemmas.insert(lemma);
  index.count["mix"] = 40;
  index.exceptions.insert("geese");
  for (const char* word : {"cat", "cats", "baked", "baking", "boxes", "cities", "geese", "mix"}) EXPECT_TRUE(EnglishStandalone(word, index)) << word;
  for (const char* word : {"xiv", "hwy", "catz", "dpi"}) EXPECT_FALSE(EnglishStandalone(word, index)) << word;
}

TEST(LevelGenerator, AnotherSeedGivesOtherLevels) {
  const auto dir = Generate("c", 8);
  // The seed 7 run is made again because a plain TEST has no access to the folders of SmallRun.
  const auto seven = Generate("d", 7);
  EXPECT_NE(ReadAll(dir / "cookie-levels-fa.json"), ReadAll(seven / "cookie-levels-fa.json"));
  std::filesystem::remove_all(dir);
  std::filesystem::remove_all(seven);
}

// The shipped files are generated, never edited by hand: seed 1 makes them again exactly.
TEST(LevelGenerator, ShippedCatalogsAreWhatSeedOneGives) {
  // CatalogSizes{} asks for the default sizes instead of the small ones; the shipped files can
  // only match a run of the same sizes.
  const auto dir = Generate("shipped", 1, CatalogSizes{});
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    const auto shipped = std::filesystem::path(TARVIX_CONTENT_DIR) / "Levels" / entry.path().filename();
    // EXPECT_TRUE on the comparison keeps a failure from printing two whole catalogs, as EXPECT_EQ
    // would.
    EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(shipped)) << shipped << " differs from a fresh run of levelgen --seed 1";
  }
  std::filesystem::remove_all(dir);
}

TEST(LevelGenerator, RefusesCuratedWordsTheDictionaryLacks) {
  const std::filesystem::path data = std::filesystem::path(TARVIX_TEST_DATA_DIR) / "lexicon-bad-word";
  Sources sources = DefaultSources(TARVIX_CONTENT_DIR);
  // The word lists and the Persian dictionary both come from the fixture; the other sources stay
  // the shipped ones.
  sources.wordsDir = data;
  sources.persianDictionary = data / "fa_IR.dic";
  try {
    LoadPersian(sources);
    FAIL() << "a word outside the dictionary was accepted";
  } catch (const std::runtime_error& error) {
    // The message must name the refused word and must not mention the other one, so an error that
    // merely lists words would fail.
    const std::string message = error.what();
    EXPECT_NE(message.find("زبرجدک"), std::string::npos) << message;
    EXPECT_EQ(message.find("خاک"), std::string::npos) << message;
  }
}

// The word-connect board shifts some words half a cell (its mid-align rule) and puts column c
// at (5 - c) cells from the middle; rows laid out by the generator must come out centred.
double BoardCentre(const std::string& cells, int length) {
  // Takes the column from the first cell listed, so the reading direction matters. "3,4,5,6"
  // starts in column 3 and is shifted: the offsets 2, 1, 0, -1 average 0.5, and 0.5 - 0.5 = 0.
  const int first = std::stoi(cells.substr(0, cells.find(','))) % 9;
  const bool shifted = length == 3 ? (first == 1 || first == 6) : length % 2 == 0 && (first == 2 || first == 3);
  double sum = 0;
  std::stringstream in(cells);
  for (std::string part; std::getline(in, part, ',');) {
    // Cells count from 1, so the last column leaves remainder 0: cell 18 is column 9.
    const int column = std::stoi(part) % 9 == 0 ? 9 : std::stoi(part) % 9;
    sum += 5 - column;
  }
  return sum / length - (shifted ? 0.5 : 0);
}

TEST(LevelGenerator, SeparateWordsAreCentredOnTheBoard) {
  const Lexicon persian = LoadPersian(DefaultSources(TARVIX_CONTENT_DIR));
  for (int length = 3; length <= 7; ++length) {
    const Word* word = nullptr;
    // The last common word of this length wins; any would do, since only its length matters to the
    // check.
    for (const Word& w : persian.common)
      if (w.Length() == length) word = &w;
    ASSERT_NE(word, nullptr);
    for (Language language : {Language::Persian, Language::English}) {
      auto rows = LayOutRows({word}, {9, 5}, language);
      ASSERT_TRUE(rows);
      const double centre = BoardCentre(CellList(rows->front(), length, 9, language), length);
      // English lists a row from its other end. The columns 6, 5, 4, 3 start at 6, which the board
      // does not shift, so an even length may stay half a cell off.
      EXPECT_LE(std::abs(centre), language == Language::Persian ? 0.0 : 0.5) << length << " letters";
    }
  }
}

TEST(LevelGenerator, CellsFollowTheReadingDirection) {
  // Persian reads from the right end of a row, where the game's numbering starts; English from the left.
  EXPECT_EQ(CellList({1, 0, false}, 3, 9, Language::Persian), "10,11,12");
  // Row 1 holds cells 10 to 18. Column 0 is 9 + 0 + 1 = 10 for Persian and 18 - 0 = 18 for
  // English, which then counts down.
  EXPECT_EQ(CellList({1, 0, false}, 3, 9, Language::English), "18,17,16");
  // Downward words add 9 per letter in both languages; only the starting column is mirrored, 3
  // against 9 - 2 = 7.
  EXPECT_EQ(CellList({0, 2, true}, 3, 9, Language::Persian), "3,12,21");
  EXPECT_EQ(CellList({0, 2, true}, 3, 9, Language::English), "7,16,25");
}

TEST(LevelGenerator, PngHoldsThePixelsWithValidChecksums) {
  Image image(3, 2);
  // Two different colours in opposite corners would reveal swapped axes, rows or colour channels.
  image.Set(0, 0, 0xFF0000), image.Set(2, 1, 0x0000FF);
  const auto png = EncodePng(image);
  // 33 bytes are the 8-byte signature and the IHDR chunk: 12 bytes of frame around 13 of data.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  // Walk the chunks: length, type, data, CRC over type and data.
  std::vector<uint8_t> packed;
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    const std::string type(png.begin() + at + 4, png.begin() + at + 8);
    const uint32_t crc = png[at + 8 + length] << 24 | png[at + 9 + length] << 16 | png[at + 10 + length] << 8 | png[at + 11 + length];
    EXPECT_EQ(crc, crc32(0, png.data() + at + 4, length + 4)) << type;
    // The compressed stream may be split over several IDAT chunks, so it must be joined before
    // unpacking.
    if (type == "IDAT") packed.insert(packed.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
    at += 12 + length;
  }
  // Two rows, each with one filter byte and three pixels of three bytes: 2 * (1 + 9) = 20.
  std::vector<uint8_t> raw(2 * (1 + 3 * 3));
  // uncompress reads this as the room available and overwrites it with the size produced, hence
  // the second check.
  uLongf rawSize = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawSize, packed.data(), packed.size()), Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  EXPECT_EQ(raw[0], 0);                                        // filter byte of row 0
  EXPECT_EQ((std::vector<uint8_t>(raw.begin() + 1, raw.begin() + 4)), (std::vector<uint8_t>{255, 0, 0}));
  EXPECT_EQ((std::vector<uint8_t>(raw.end() - 3, raw.end())), (std::vector<uint8_t>{0, 0, 255}));
}

}  // namespace
}  // namespace content
