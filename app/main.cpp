// tarvix: the game on the desktop.
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/desktop_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  tarvix::app::AppOptions options;
  try {
    // The views point into argv, which lasts as long as the process.
    options = tarvix::app::ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "tarvix: " << error.what() << "\n" << tarvix::app::Usage();
    // Code 2 marks a bad command line, apart from the 1 that RunDesktop returns when a run fails.
    return 2;
  }
  if (options.help) {
    std::cout << tarvix::app::Usage();
    return 0;
  }
  return tarvix::app::RunDesktop(options);
}
