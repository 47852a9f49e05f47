// checkcontent [path...] : checks a content folder (its level files and story file, against its
// word lists) or single files (against the game's own word lists); prints one line per fault and
// exits with 1 when there is any. With no path it checks the game's own content folder.
#include <cstdio>
#include <optional>

#include "tools/checkcontent/CatalogCheck.h"
#include "tools/checkcontent/ContentCheck.h"

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> paths(argv + 1, argv + argc);
  if (paths.empty()) paths.emplace_back(TARVIX_CONTENT_DIR);
  std::optional<content::WordPolicies> gameWords;
  size_t faultCount = 0;
  for (const auto& path : paths) {
    try {
      std::vector<content::Fault> faults;
      if (std::filesystem::is_directory(path)) {
        faults = content::CheckContent(path);
      } else {
        if (!gameWords) gameWords = content::LoadWordPolicies(content::DefaultSources(TARVIX_CONTENT_DIR));
        faults = content::CheckFile(path, &*gameWords);
      }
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
