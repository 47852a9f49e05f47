/*
 * Picks the folder for persistent files, the one set by the program or else one derived from the
 * environment, and creates it on request. The mutex covers just the chosen path; directory
 * creation runs outside it.
 */
#include "engine/util/data_folder.h"

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

std::mutex folderMutex;
std::filesystem::path chosenFolder;

std::filesystem::path XdgDataFolder() {
  // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
    return std::filesystem::path(xdg) / "tarvix";
  const char* home = std::getenv("HOME");
  // Without HOME the folder lands under the working directory.
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "tarvix";
}

}  // namespace

std::filesystem::path DataFolder() {
  std::filesystem::path folder;
  {
    std::lock_guard lock(folderMutex);
    folder = chosenFolder.empty() ? XdgDataFolder() : chosenFolder;
  }
  std::error_code ignored;  // a folder that cannot be made shows up as failures to write in it
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

void SetDataFolder(std::filesystem::path folder) {
  std::lock_guard lock(folderMutex);
  chosenFolder = std::move(folder);
}

}  // namespace engine
