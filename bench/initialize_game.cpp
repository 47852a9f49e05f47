// InitializeGame with Persian catalogs of 5,000 levels each, on a device that has played before.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/LevelCatalogs.h"
#include "engine/json/record.h"
#include "engine/storage/preferences.h"
#include "engine/util/analytics.h"
#include "engine/util/data_folder.h"
#include "engine/util/debug_log.h"
#include "engine/util/settings.h"
#include "engine/util/temporary_folder.h"

namespace {

constexpr int kLevels = 5000;

// Builds words by arithmetic instead of chance, so every run gets the same catalogs. A word is a
// run of neighbouring letters that wraps at the end of the 18: level 1, word 1 starts at 7 + 3 =
// 10 and, with five letters, takes 10 to 14. Word 6 starts where word 0 does, so 20 one-letter
// words hold only six different letters.
std::vector<std::string> Words(int level, int count, int letters) {
  // Strings, not chars: each of these letters takes two bytes in UTF-8, and an index has to pick a
  // whole one.
  static const std::vector<std::string> alphabet = {"ا", "ب", "پ", "ت", "س", "ج", "د", "ر", "ز", "ش", "ک", "گ", "ل", "م", "ن", "و", "ه", "ی"};
  std::vector<std::string> words;
  for (int w = 0; w < count; ++w) {
    std::string word;
    for (int l = 0; l < letters; ++l) word += alphabet[static_cast<size_t>(level * 7 + w * 3 + l) % alphabet.size()];
    words.push_back(word);
  }
  return words;
}

engine::Json GeneralCatalog(const std::string& prefix) {
  engine::Json levels = engine::Json::array();
  for (int i = 0; i < kLevels; ++i) {
    // The parts agree in number: four answers of five letters, 20 characters, and four index
    // groups that cover 1 to 20 once.
    GeneralLevel level{.LevelId = prefix + std::to_string(i), .LevelNumber = i, .CharList = Words(i, 20, 1),
                       .Answers = Words(i, 4, 5), .Hints = Words(i + 1, 4, 12), .FixedLettersIndex = {2, 7},
                       .AnswersIndex = {"1,2,3,4,5", "6,7,8,9,10", "11,12,13,14,15", "16,17,18,19,20"},
                       .Question = "پرسش"};
    // Twenty cells three apart: 1, 4, 7 and so on up to 58.
    for (int c = 0; c < 20; ++c) level.CellNumbers.push_back(c * 3 + 1);
    levels.push_back(level);
  }
  return levels;
}

// Each answer has a cell group of its own length: five words of four letters with five groups of
// four, two key words of three with two groups of three. The shifted level numbers give the lists
// different words.
engine::Json CookieCatalog() {
  engine::Json levels = engine::Json::array();
  for (int i = 0; i < kLevels; ++i)
    levels.push_back(tarvix::CookieLevel{.LevelId = "f04-" + std::to_string(i), .LevelNumber = i, .Letters = Words(i, 6, 1),
                                 .Answers = Words(i, 5, 4), .KeyAnswers = Words(i + 2, 2, 3), .DummyAnswers = Words(i + 3, 6, 3),
                                 .AnswersCellNumbers = {"1,2,3,4", "10,11,12,13", "3,12,21,30", "28,29,30,31", "5,14,23,32"},
                                 .KeyAnswersCellNumbers = {"40,41,42", "7,16,25"}, .IsConnected = true});
  return levels;
}

engine::Json PatternCatalog() {
  engine::Json patterns = engine::Json::array();
  for (int i = 0; i < kLevels; ++i)
    patterns.push_back(Pattern{.PatternId = i, .PatternName = "p" + std::to_string(i), .WordCount = 4,
                               .AnswersIndex = {"1,2,3,4,5", "6,7,8,9,10", "11,12,13,14,15", "16,17,18,19,20"},
                               .DonutCellNumbers = std::vector<int>(20, 5)});
  return patterns;
}

void Write(const std::filesystem::path& file, const engine::Json& json) {
  // An ofstream creates the file but not its folders.
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // anything reads it.
  std::ofstream(file) << json.dump();
}

void BM_InitializeGame(benchmark::State& state) {
  // Declared first and so destroyed last, after the game managers that use these folders.
  engine::TemporaryFolder content, data;
  Write(content.Path() / "Levels/patterns-fa.json", PatternCatalog());
  Write(content.Path() / "Levels/donut1-levels-fa.json", GeneralCatalog("f01-"));
  Write(content.Path() / "Levels/bonza-levels-fa.json", GeneralCatalog("f02-"));
  Write(content.Path() / "Levels/cookie-levels-fa.json", CookieCatalog());
  auto story = std::filesystem::path(TARVIX_CONTENT_DIR) / "story/StoryJson.json";  // the shipped story, when there is one
  std::filesystem::create_directories(content.Path() / "story");
  if (std::filesystem::exists(story)) std::filesystem::copy_file(story, content.Path() / "story/StoryJson.json");
  setenv("TARVIX_CONTENT_DIR", content.Path().c_str(), 1);
  setenv("TARVIX_SECURE_STORE_KEY", "benchmark key", 1);
  // Comes after both setenv calls, so that the reloaded settings can take up the new values.
  engine::Settings::Reload();
  engine::SetDataFolder(data.Path());
  engine::SetLogToStderr(false);

  {
    // The scope ends this manager before the timed loop creates its own.
    tarvix::GameManager firstRun;  // the device has played before: records and keys exist
    firstRun.InitializeGame();
    // Half of the catalog's length, 2,500 entries when all levels load. The ids are all the same,
    // so the list has the size of a long-played record but not its variety.
    firstRun.player.CookieModeFaCompletedLevels.assign(firstRun.allCookieFaLevels.size() / 2, "f04-1");
    firstRun.player.Save();
  }
  for (auto _ : state) {
    // Held by pointer so that its destruction can be placed inside the paused stretch;
    // construction stays in the timed part.
    auto game = std::make_unique<tarvix::GameManager>();
    game->InitializeGame();
    benchmark::DoNotOptimize(game->allCookieFaLevels.data());
    state.PauseTiming();  // freeing the catalogs is not part of the start-up
    game.reset();
    state.ResumeTiming();
  }
  state.counters["levels"] = static_cast<double>(4 * kLevels);
  // Closed while the data folder is still the temporary one, before the line below resets it.
  engine::Preferences::Close();
  engine::SetDataFolder({});
  engine::SetLogToStderr(true);
}
// Wall-clock time, since the CPU time of the main thread would leave out waiting for files and
// work done on other threads.
BENCHMARK(BM_InitializeGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// One catalog file of each record type, parsed alone.
template <class Level>
void BM_ParseCatalog(benchmark::State& state) {
  // Generated once, outside the loop, so only the parsing is timed. GeneralLevel takes the last
  // branch, as would any type not named before it.
  std::string text;
  if constexpr (std::is_same_v<Level, tarvix::CookieLevel>) text = CookieCatalog().dump();
  else if constexpr (std::is_same_v<Level, Pattern>) text = PatternCatalog().dump();
  else text = GeneralCatalog("f01-").dump();
  for (auto _ : state) benchmark::DoNotOptimize(tarvix::ParseCatalog<Level>(text).ok());
  // Reported as bytes per second, which lets catalogs of different sizes be compared.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseCatalog<GeneralLevel>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCatalog<tarvix::CookieLevel>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCatalog<Pattern>)->Unit(benchmark::kMillisecond);

}  // namespace
