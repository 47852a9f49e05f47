/*
 * Generates every level catalogue, the donut pattern files and an optional difficulty chart from
 * two lexicons and one seed. GenerateCatalogs runs the catalogues one after another; each takes a
 * random stream from StreamFor, makes its levels in number order with a maker object, and passes
 * them to a local helper that writes the file and notes the count in the summary. The order of the
 * random draws decides the content, so reordering the calls within one stream changes the levels
 * that follow. One progress bar is shared by all the catalogues.
 */
#include "tools/levelgen/Catalogs.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "tools/levelgen/CookieLevels.h"
#include "tools/levelgen/DifficultyChart.h"
#include "tools/levelgen/GridLevels.h"
#include "tools/levelgen/JellyLevels.h"

namespace content {

namespace {

// These go into the donut levels as their variant; the content check expects LevelType 0 for the
// first and 1 for the second.
constexpr int kDonut1 = 0, kDonut2 = 1;

// Draws on stderr and rewrites a single line by returning to its start; the destructor ends that
// line.
class ProgressBar {
 public:
  ProgressBar(int total, bool enabled) : total_(total), enabled_(enabled) {}
  ~ProgressBar() {
    if (enabled_) std::fprintf(stderr, "\n");
  }
  // Call it once for each level counted in the total. Past 100 percent, 40 - filled would be
  // negative, which is no valid string length.
  void Step(const std::string& label) {
    ++done_;
    const int percent = total_ ? done_ * 100 / total_ : 100;
    // Redraws only when the whole percentage or the label changes. Steps are counted before this
    // test, even when the bar is off.
    if (!enabled_ || (percent == shown_ && label == label_)) return;
    shown_ = percent, label_ = label;
    // The bar is 40 characters wide: at 55 percent it shows 22 marks and 18 dots.
    const int filled = percent * 40 / 100;
    std::fprintf(stderr, "\r[%s%s] %3d%% %-20s", std::string(filled, '#').c_str(), std::string(40 - filled, '.').c_str(), percent,
                 label.c_str());
    std::fflush(stderr);
  }

 private:
  int total_, done_ = 0, shown_ = -1;
  bool enabled_;
  std::string label_;
};

// One record a line, so that a regenerated file differs only where levels changed.
template <class Record>
void WriteCatalog(const std::filesystem::path& path, const std::vector<Record>& records) {
  // Binary mode keeps each line end a single "\n" on Windows too, so the bytes do not depend on
  // the platform.
  std::ofstream out(path, std::ios::binary);
  out << "[\n";
  // JSON allows no comma after the last record. With no records the file is still a valid empty
  // array.
  for (size_t i = 0; i < records.size(); ++i) out << engine::Json(records[i]).dump() << (i + 1 < records.size() ? ",\n" : "\n");
  out << "]\n";
  // A stream keeps its failed state, so this one test also catches a file that could not be
  // opened.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Each catalog draws from its own stream, so changing one leaves the others as they were.
Random StreamFor(uint64_t seed, const std::string& name) {
  // Each byte is XORed in before the multiplication, in the order FNV-1a uses, and the unsigned
  // product may wrap. A change to these constants or to a stream name gives different levels for
  // the same seed.
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  return Random(seed ^ hash);
}

std::vector<tarvix::CookieLevel> MakeCookieCatalog(const Lexicon& lexicon, const std::string& prefix, int count, bool tutorial,
                                           int shapeOffset, ExtraWords extras, Random random, ProgressBar& progress,
                                           const std::string& label) {
  // The tutorial talks about these levels (one-based 1, 10 and 45).
  std::map<int, CookieRequirement> named;
  // Each entry gives the base word, the answers, the key words, whether the crossword is
  // connected, and whether only the named words may be asked. Level 0 thus asks for exactly its
  // two words, while levels 9 and 44 may add others to the named one.
  if (tutorial) {
    named[0] = {"کاخ", {"کاخ", "خاک"}, {}, false, true};
    named[9] = {"دهر", {}, {"دهر"}, std::nullopt, false};
    named[44] = {"کاتر", {"کاتر"}, {}, true, false};
  }
  CookieLevelMaker maker(lexicon, prefix, extras);
  // All named wheels are reserved before the first level is made; otherwise an earlier level could
  // use one up and the named level could not have it.
  for (const auto& [n, requirement] : named) maker.Reserve(requirement.base);
  std::vector<tarvix::CookieLevel> levels;
  // One maker serves the whole run because it remembers the wheels used and how often each word
  // was asked, so a level depends on those before it.
  for (int n = 0; n < count; ++n) {
    auto requirement = named.find(n);
    // With an offset of 40 the shapes run from 40 to 399 and then start over: n = 359 gives 399
    // and n = 360 gives 40 again. An offset of 0 follows the curve without repeating.
    const CookieShape shape = CookieShapeFor(shapeOffset ? shapeOffset + n % 360 : n);
    levels.push_back(maker.Make(n, shape, random, requirement == named.end() ? nullptr : &requirement->second));
    progress.Step(label);
  }
  return levels;
}

// The word count for irregular donut levels: 2 up to i = 99, 3 up to 399, 4 up to 699, then 5.
int IrregularWords(int i) { return i < 100 ? 2 : i < 400 ? 3 : i < 700 ? 4 : 5; }

// Two patterns are the same when both their answer indexes and their cell numbers match; the first
// one is kept, in the order made.
std::vector<Pattern> DistinctPatterns(const std::vector<Pattern>& made) {
  std::vector<Pattern> distinct;
  std::set<std::pair<std::vector<std::string>, std::vector<int>>> seen;
  for (const Pattern& pattern : made)
    if (seen.insert({pattern.AnswersIndex, pattern.DonutCellNumbers}).second) {
      distinct.push_back(pattern);
      // Numbers the kept patterns 0, 1, 2, ... without gaps, so the third distinct one gets id 2.
      // This also keeps ids unique when the input joins the patterns of two makers.
      distinct.back().PatternId = static_cast<int>(distinct.size()) - 1;
    }
  return distinct;
}

// Adds one point per level to each series, in level order. Key words count in the crossword total
// as well as in their own series.
void WriteChart(const std::filesystem::path& path, const std::vector<tarvix::CookieLevel>& levels) {
  ChartSeries letters{0x1F77B4, "WHEEL LETTERS", {}}, words{0x2CA02C, "CROSSWORD WORDS", {}}, keys{0xD62728, "KEY WORDS", {}};
  for (const auto& level : levels) {
    letters.values.push_back(static_cast<double>(level.Letters.size()));
    words.values.push_back(static_cast<double>(level.Answers.size() + level.KeyAnswers.size()));
    keys.values.push_back(static_cast<double>(level.KeyAnswers.size()));
  }
  WritePng(path, DrawDifficultyChart({letters, words, keys}, 960, 380));
}

}  // namespace

// The first variant keeps its full 370 levels: the Persian file's layout depends on that count.
CatalogSizes SmallCatalogSizes() { return {50, 12, 10, 370, 12, 8, 8, 8, 8, 99}; }

GenerateSummary GenerateCatalogs(const GenerateOptions& options) {
  const CatalogSizes& sizes = options.sizes;
  const Lexicon persian = LoadPersian(options.sources);
  const Lexicon english = LoadEnglish(options.sources);
  // Must equal the number of Step calls below. The second Persian donut variant is written to two
  // files but made once, so it counts once.
  const int total = sizes.cookieFa + sizes.cookieEn + sizes.online + sizes.donutRegular + sizes.donutIrregular + sizes.donutEn +
                    sizes.donut2En + sizes.bonzaFa + sizes.bonzaEn + sizes.jelly;
  ProgressBar progress(total, options.showProgress);
  GenerateSummary summary;
  const auto& out = options.outputDir;
  std::filesystem::create_directories(out);
  // The name is both the file name and the key in the summary, and the content check finds its
  // rules by the same name.
  auto record = [&](const std::string& name, const auto& records) {
    WriteCatalog(out / (name + ".json"), records);
    summary.levels[name] = static_cast<int>(records.size());
  };

  const auto cookieFa = MakeCookieCatalog(persian, "f04", sizes.cookieFa, true, 0, ExtraWords::OffTheCrossword, StreamFor(options.seed, "cookie-fa"), progress,
                                          "cookie-levels-fa");
  // Adds 1 for a connected level and 0 for any other.
  for (const auto& level : cookieFa) summary.cookieFaConnected += level.IsConnected;
  record("cookie-levels-fa", cookieFa);
  if (!options.chartPath.empty()) WriteChart(options.chartPath, cookieFa);
  record("cookie-levels-en", MakeCookieCatalog(english, "e04", sizes.cookieEn, false, 0, ExtraWords::OffTheCrossword, StreamFor(options.seed, "cookie-en"),
                                               progress, "cookie-levels-en"));
  // Online matches are races, so their levels come from the middle of the curve; a match
  // scores only the extra words, so those list every common word of the wheel.
  record("online-levels-fa", MakeCookieCatalog(persian, "fon", sizes.online, false, 40, ExtraWords::EveryWord, StreamFor(options.seed, "online"),
                                               progress, "online-levels-fa"));

  {
    // Both variants draw from this stream in turn, so a different number of regular levels also
    // changes the irregular ones.
    Random random = StreamFor(options.seed, "donut-fa");
    WordUses uses;  // the first-variant file holds both variants
    DonutLevelMaker meaningful(persian, true, uses), plain(persian, false, uses);
    std::vector<GeneralLevel> first, second;
    for (int n = 0; n < sizes.donutRegular; ++n) {
      first.push_back(meaningful.MakeRegular(n, LevelId("f01", n), kDonut1, random));
      progress.Step("donut1-levels-fa");
    }
    for (int i = 0; i < sizes.donutIrregular; ++i) {
      // The level number carries on after the first variant while the id starts afresh: with 370
      // regular levels, i = 0 becomes level 370 with id f03-0001.
      second.push_back(plain.MakeIrregular(sizes.donutRegular + i, LevelId("f03", i), kDonut2, IrregularWords(i), random));
      progress.Step("donut1-levels-fa");
    }
    // The first-variant file carries the second variant after it; the second file starts at 0.
    std::vector<GeneralLevel> combined = first;
    combined.insert(combined.end(), second.begin(), second.end());
    record("donut1-levels-fa", combined);
    // Renumbers only after the combined copy is written. That file needs these levels to continue
    // from the first variant, while their own file must start at 0; the ids stay the same in both.
    for (size_t i = 0; i < second.size(); ++i) second[i].LevelNumber = static_cast<int>(i);
    record("donut2-levels-fa", second);
    std::vector<Pattern> patterns = meaningful.Patterns();
    patterns.insert(patterns.end(), plain.Patterns().begin(), plain.Patterns().end());
    record("patterns-fa", DistinctPatterns(patterns));
  }
  {
    Random random = StreamFor(options.seed, "donut-en");
    // The English variants go to separate files, so each maker gets its own WordUses, unlike the
    // Persian pair.
    WordUses firstUses, secondUses;
    DonutLevelMaker meaningful(english, true, firstUses), plain(english, false, secondUses);
    std::vector<GeneralLevel> first, second;
    for (int n = 0; n < sizes.donutEn; ++n) {
      first.push_back(meaningful.MakeRegular(n, LevelId("e01", n), kDonut1, random));
      progress.Step("donut1-levels-en");
    }
    for (int n = 0; n < sizes.donut2En; ++n) {
      // Multiplying by 5 takes the default 200 levels through the whole word curve: n = 199 gives
      // 995, which asks for five words.
      second.push_back(plain.MakeIrregular(n, LevelId("e03", n), kDonut2, IrregularWords(n * 5), random));
      progress.Step("donut2-levels-en");
    }
    record("donut1-levels-en", first);
    record("donut2-levels-en", second);
    std::vector<Pattern> patterns = meaningful.Patterns();
    patterns.insert(patterns.end(), plain.Patterns().begin(), plain.Patterns().end());
    record("patterns-en", DistinctPatterns(patterns));
  }
  for (const auto& [lexicon, prefix, name, count] :
       {std::tuple{&persian, "f02", "bonza-levels-fa", sizes.bonzaFa}, std::tuple{&english, "e02", "bonza-levels-en", sizes.bonzaEn}}) {
    // The file name also names the random stream, so renaming a bonza file would change its
    // levels.
    Random random = StreamFor(options.seed, name);
    BonzaLevelMaker maker(*lexicon);
    std::vector<GeneralLevel> levels;
    for (int n = 0; n < count; ++n) {
      levels.push_back(maker.Make(n, LevelId(prefix, n), random));
      progress.Step(name);
    }
    record(name, levels);
  }
  {
    Random random = StreamFor(options.seed, "jelly");
    JellyLevelMaker maker(persian);
    std::vector<JellyLevel> levels;
    // The content check wants at least 99 jelly levels, which is why the small sizes keep 99 as
    // well.
    for (int n = 0; n < sizes.jelly; ++n) {
      levels.push_back(maker.Make(n, LevelId("fjl", n), random));
      progress.Step("jelly-levels-fa");
    }
    record("jelly-levels-fa", levels);
  }
  return summary;
}

}  // namespace content
