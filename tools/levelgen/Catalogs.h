// Writes every level file of the game from the word lists and one seed. The same seed and
// sources give byte-identical files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "tools/levelgen/Lexicon.h"

namespace content {

struct CatalogSizes {
  int cookieFa = 720;         // 36 seasons of 20
  int cookieEn = 200;
  int online = 500;
  int donutRegular = 370;     // the first variant; the game counts on exactly this many
  int donutIrregular = 1000;  // the second variant, after the first in the Persian file
  int donutEn = 200;
  int donut2En = 200;
  int bonzaFa = 200;
  int bonzaEn = 200;
  int jelly = 120;            // the jelly screen draws among the first 99
};
CatalogSizes SmallCatalogSizes();  // a quick run with every named level still in it

struct GenerateOptions {
  Sources sources;
  std::filesystem::path outputDir;  // the Levels folder
  std::filesystem::path chartPath;  // the difficulty-curve picture; empty for none
  uint64_t seed = 1;
  CatalogSizes sizes;
  bool showProgress = false;
};

struct GenerateSummary {
  std::map<std::string, int> levels;  // base file name -> number of records
  int cookieFaConnected = 0;          // Persian word-connect levels laid out as one crossword
};

GenerateSummary GenerateCatalogs(const GenerateOptions& options);  // throws std::runtime_error

}  // namespace content
