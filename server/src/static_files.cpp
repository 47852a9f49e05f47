/*
 * Loads a whole folder into memory at construction and from then on answers lookups from a map of
 * request path to body and content type. The constructor walks the tree, reads each regular file
 * through ReadFile and labels it with ContentTypeOf. Find then touches no disk, so a file changed
 * later is not seen until a new StaticFiles is built.
 */
#include "server/src/static_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarvix::server {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Tests the file stream, which fails when the file cannot be opened, and not `text`: copying an
  // empty file sets the fail bit on `text`, yet an empty file is a valid body.
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return std::move(text).str();
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

const char* ContentTypeOf(std::string_view name) {
  struct Type {
    std::string_view ending;
    const char* contentType;
  };
  // Browsers compile WebAssembly while it streams in only when it comes as application/wasm.
  static constexpr Type kTypes[] = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".wasm", "application/wasm"},         {".json", "application/json"},
      {".css", "text/css; charset=utf-8"},   {".png", "image/png"},
      {".svg", "image/svg+xml"},             {".ico", "image/x-icon"},
      {".txt", "text/plain; charset=utf-8"},
  };
  for (const Type& type : kTypes) {
    if (EndsWith(name, type.ending)) return type.contentType;
  }
  return "application/octet-stream";
}

StaticFiles::StaticFiles(const std::string& folder) {
  std::error_code error;
  std::filesystem::recursive_directory_iterator walk(folder, error);
  if (error) throw std::runtime_error("web root " + folder + ": " + error.message());
  for (const auto& entry : walk) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = entry.path().lexically_relative(folder).generic_string();
    files_["/" + relative] = {std::make_shared<const std::string>(ReadFile(entry.path())),
                              ContentTypeOf(relative)};
  }
  // Both keys share one body through the shared_ptr; without an index.html, "/" stays unknown.
  if (auto index = files_.find(std::string_view("/index.html")); index != files_.end()) files_["/"] = index->second;
}

std::optional<StaticFile> StaticFiles::Find(std::string_view path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return std::nullopt;
  return found->second;
}

}  // namespace tarvix::server
