// levelgen: writes every level catalog of the game, reproducibly from a seed.
//
//   levelgen [--seed N] [--out DIR] [--words DIR] [--chart FILE] [--small]
//            [--fa-dictionary FILE] [--en-dictionary FILE] [--wordnet DIR]
//
// Defaults: seed 1, the game's content/Levels, content/words and the Debian word lists.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/levelgen/Catalogs.h"

namespace {

// Returns 2 so that main can pass it on as the exit status, distinct from the 1 of a failed
// generation.
int Usage() {
  std::fprintf(stderr,
               "usage: levelgen [--seed N] [--out DIR] [--words DIR] [--chart FILE] [--small]\n"
               "                [--fa-dictionary FILE] [--en-dictionary FILE] [--wordnet DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path contentDir = TARVIX_CONTENT_DIR;
  content::GenerateOptions options;
  // Defaults are filled in before the arguments are read, so a flag replaces just its own setting,
  // and a repeated flag leaves the last value in force.
  options.sources = content::DefaultSources(contentDir);
  options.outputDir = contentDir / "Levels";
  options.chartPath = std::filesystem::path(TARVIX_SOURCE_DIR) / "tools" / "levelgen" / "difficulty-curve.png";
  options.showProgress = true;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // This flag takes no value, so it must be handled before the step below, which would otherwise
    // consume the next argument.
    if (flag == "--small") {
      options.sizes = content::SmallCatalogSizes();
      continue;
    }
    if (i + 1 >= argc) return Usage();
    // The increment here and the one in the loop header together step over a flag and its value:
    // with "--seed 7" at positions 1 and 2, the next flag is read at 3.
    const char* value = argv[++i];
    if (flag == "--seed") options.seed = std::stoull(value);
    else if (flag == "--out") options.outputDir = value;
    else if (flag == "--words") options.sources.wordsDir = value;
    else if (flag == "--chart") options.chartPath = value;
    else if (flag == "--fa-dictionary") options.sources.persianDictionary = value;
    else if (flag == "--en-dictionary") options.sources.englishDictionary = value;
    else if (flag == "--wordnet") options.sources.wordnetDir = value;
    else return Usage();
  }
  try {
    const auto summary = content::GenerateCatalogs(options);
    for (const auto& [name, count] : summary.levels) std::printf("%-18s %6d\n", name.c_str(), count);
    // A missing entry makes at() throw, and the handler below then reports it and returns 1.
    const int cookie = summary.levels.at("cookie-levels-fa");
    std::printf("cookie-levels-fa crosswords with crossings: %d of %d (%.0f%%)\n", summary.cookieFaConnected, cookie,
                100.0 * summary.cookieFaConnected / cookie);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "levelgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
