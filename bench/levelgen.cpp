// Word-connect level generation: wheel, crossword layout, extra words from the full
// dictionary and the content check, per level, on one core.
#include <benchmark/benchmark.h>

#include <optional>

#include "tools/levelgen/CookieLevels.h"

namespace {

const content::Lexicon& Persian() {
  static const content::Lexicon lexicon = content::LoadPersian(content::DefaultSources(TARVIX_CONTENT_DIR));
  return lexicon;
}
const content::Lexicon& English() {
  static const content::Lexicon lexicon = content::LoadEnglish(content::DefaultSources(TARVIX_CONTENT_DIR));
  return lexicon;
}

// Levels are made in catalog order, so the run covers the whole difficulty curve; a new
// catalogue starts after the last level, since a maker never repeats a puzzle of its own.
void MakeLevels(benchmark::State& state, const content::Lexicon& lexicon, int catalogSize) {
  std::optional<content::CookieLevelMaker> maker;
  content::Random random(1);
  int n = 0;
  for (auto _ : state) {
    if (n == 0) maker.emplace(lexicon, "f04");
    auto level = maker->Make(n, content::CookieShapeFor(n), random);
    benchmark::DoNotOptimize(level);
    n = (n + 1) % catalogSize;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_WordConnectLevelPersian(benchmark::State& state) { MakeLevels(state, Persian(), 720); }
void BM_WordConnectLevelEnglish(benchmark::State& state) { MakeLevels(state, English(), 200); }

BENCHMARK(BM_WordConnectLevelPersian)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WordConnectLevelEnglish)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
