// Where packaged content lives: the build's content folder, or $TARVIX_CONTENT_DIR when set.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

std::filesystem::path ContentFolder();                       // the content root
std::filesystem::path ContentPath(std::string_view relative);  // ContentFolder() / relative

}  // namespace engine
