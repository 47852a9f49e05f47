/*
 * Turns a resource name into a JSON path under the content folder and reads the file, checking the
 * name before the disk is touched. A failure comes back as an Outcome whose message quotes the
 * name.
 */
#include "engine/storage/resources.h"

#include <filesystem>

#include "engine/util/content.h"
#include "engine/util/file_io.h"

namespace engine {
namespace {

bool IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  for (char c : name) {
    bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.' || c == '/';
    if (!allowed) return false;
  }
  // Dots pass the character test, so parent steps are caught by whole path component:
  // "Levels/../x" is refused, while "a..b" is accepted.
  for (const auto& part : std::filesystem::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

}  // namespace

Outcome<std::string> Resources::LoadText(std::string_view name) {
  if (!IsSafeName(name)) return Outcome<std::string>::Failure("not a resource name: \"" + std::string(name) + "\"");
  auto file = ContentPath(std::string(name) + ".json");
  if (!std::filesystem::is_regular_file(file))
    return Outcome<std::string>::Failure("resource \"" + std::string(name) + "\" not found (looked for " + file.string() + ")");
  auto text = ReadWholeFile(file);
  if (!text) return Outcome<std::string>::Failure("resource \"" + std::string(name) + "\": " + text.error());
  return text;
}

}  // namespace engine
