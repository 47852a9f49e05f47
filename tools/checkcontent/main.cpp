// checkcontent [path...] : checks a content folder (its level files and story file) or single
// files; prints one line per fault and exits with 1 when there is any. With no path it checks
// the game's own content folder.
#include <cstdio>

#include "tools/checkcontent/ContentCheck.h"

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> paths(argv + 1, argv + argc);
  if (paths.empty()) paths.emplace_back(TARVIX_CONTENT_DIR);
  size_t faultCount = 0;
  for (const auto& path : paths) {
    try {
      const auto faults = std::filesystem::is_directory(path) ? content::CheckContent(path) : content::CheckFile(path);
      for (const auto& fault : faults) std::printf("%s\n", content::Describe(fault).c_str());
      faultCount += faults.size();
    } catch (const std::exception& error) {
      std::printf("%s: %s\n", path.string().c_str(), error.what());
      ++faultCount;
    }
  }
  if (faultCount == 0) std::printf("checkcontent: no faults\n");
  return faultCount == 0 ? 0 : 1;
}
