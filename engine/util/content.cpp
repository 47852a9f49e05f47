/*
 * Resolves content paths against the environment's folder, looked up afresh on each call, or the
 * compiled-in one when the variable is unset or empty.
 */
#include "engine/util/content.h"

#include <cstdlib>

namespace engine {

std::filesystem::path ContentFolder() {
  if (const char* folder = std::getenv("TARVIX_CONTENT_DIR"); folder != nullptr && *folder != '\0')
    return folder;
  return TARVIX_CONTENT_DIR;
}

// An absolute argument replaces the root, as path's operator/ does.
std::filesystem::path ContentPath(std::string_view relative) { return ContentFolder() / relative; }

}  // namespace engine
