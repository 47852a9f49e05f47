/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * on destruction.
 */
#include "engine/util/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvix-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern holds the real name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

// Emptying the source leaves deletion to the new owner alone.
TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
