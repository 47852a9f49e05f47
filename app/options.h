// The app's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvix::app {

struct AppOptions {
  bool showcase = false;                         // --showcase: open the showcase scene
  std::optional<std::filesystem::path> script;   // --script FILE: play it, then quit
  std::optional<std::filesystem::path> dataDir;  // --data-dir DIR: where the stores live
  std::optional<std::uint64_t> seed;             // --seed N: the random service's seed
  int windowWidth = 0, windowHeight = 0;         // --window WxH: 0 fits the screen
  bool help = false;                             // --help
};

// The arguments after the program name. Throws std::invalid_argument naming the bad option.
AppOptions ParseOptions(const std::vector<std::string_view>& args);
std::string Usage();

}  // namespace tarvix::app
