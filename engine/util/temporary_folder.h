// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away. Tests use it as a data folder.
#pragma once

#include <filesystem>

namespace engine {

class TemporaryFolder {
 public:
  TemporaryFolder();                        // creates /tmp/tarvix-XXXXXX
  ~TemporaryFolder();
  TemporaryFolder(TemporaryFolder&& other) noexcept;
  TemporaryFolder& operator=(TemporaryFolder&&) = delete;
  TemporaryFolder(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
