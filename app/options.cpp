/*
 * Reads the command line in one pass from left to right, where an option that takes a value also
 * uses up the argument after it. Numbers go through one strict parser that accepts a text only
 * when the whole of it is the number. Bad input leaves as std::invalid_argument with the offending
 * text in its message, so a caller gets either a complete AppOptions or none.
 */
#include "app/options.h"

#include <charconv>
#include <stdexcept>

namespace tarvix::app {
namespace {

template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that doesn't fit, so "12x" parses as 12 with end short
  // of the text; the second test rejects it. Empty and overflowing texts fail the first test.
  return error == std::errc{} && end == text.data() + text.size();
}

void ParseWindowSize(std::string_view text, AppOptions& options) {
  const size_t x = text.find('x');
  // "540x960" splits at index 3 into "540" and "960". Only the first x splits, so "540x960x2"
  // fails on its second half, "960x2".
  if (x == std::string_view::npos || !ParseWhole(text.substr(0, x), options.windowWidth) ||
      !ParseWhole(text.substr(x + 1), options.windowHeight) || options.windowWidth <= 0 ||
      options.windowHeight <= 0) {
    throw std::invalid_argument("--window expects WIDTHxHEIGHT in pixels, such as 540x960; got \"" +
                                std::string(text) + "\"");
  }
}

}  // namespace

AppOptions ParseOptions(const std::vector<std::string_view>& args) {
  AppOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view option = args[i];
    // Moves i onto the value, so the loop's own ++i then steps past it: with "--seed 7" at 0, i
    // becomes 1 here and 2 for the next option.
    const auto value = [&]() -> std::string_view {
      if (i + 1 >= args.size()) throw std::invalid_argument(std::string(option) + " needs a value");
      return args[++i];
    };
    if (option == "--showcase") {
      options.showcase = true;
    } else if (option == "--script") {
      options.script = std::filesystem::path(value());
    } else if (option == "--data-dir") {
      options.dataDir = std::filesystem::path(value());
    } else if (option == "--seed") {
      std::uint64_t seed = 0;
      const std::string_view text = value();
      if (!ParseWhole(text, seed))
        throw std::invalid_argument("--seed expects a whole number; got \"" + std::string(text) + "\"");
      options.seed = seed;
    } else if (option == "--window") {
      ParseWindowSize(value(), options);
    } else if (option == "--help" || option == "-h") {
      options.help = true;
    } else {
      throw std::invalid_argument("unknown option \"" + std::string(option) + "\" (see --help)");
    }
  }
  return options;
}

std::string Usage() {
  return "usage: tarvix [options]\n"
         "  --showcase        open the showcase scene instead of the game\n"
         "  --script FILE     play timed input from FILE, write its screenshots, then quit\n"
         "                    (time runs in fixed 1/60 s frames, so runs repeat exactly)\n"
         "  --data-dir DIR    keep the stores in DIR (default $XDG_DATA_HOME/tarvix)\n"
         "  --seed N          seed the random service with N (default: the clock)\n"
         "  --window WxH      window size in pixels (default: fits the screen)\n"
         "keys: F11 full screen, Escape back, F12 save and share a screenshot,\n"
         "      F10 share the screen with an invitation\n";
}

}  // namespace tarvix::app
