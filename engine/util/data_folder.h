// The persistent data folder: $XDG_DATA_HOME/tarvix, or ~/.local/share/tarvix. Tests point it
// at a temporary folder. Created on first use.
#pragma once

#include <filesystem>

namespace engine {

std::filesystem::path DataFolder();                  // the folder, created if missing
void SetDataFolder(std::filesystem::path folder);    // empty: back to the XDG default

}  // namespace engine
