// The files of a folder served as they are (the browser edition of the game), read once at
// start. Only the files found then can be asked for, so no request can name a path outside the
// folder; "/" is the folder's index.html.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarvix::server {

struct StaticFile {
  std::shared_ptr<const std::string> body;
  const char* contentType;
};

class StaticFiles {
 public:
  StaticFiles() = default;
  // Throws std::runtime_error when the folder cannot be read.
  explicit StaticFiles(const std::string& folder);

  std::optional<StaticFile> Find(std::string_view path) const;  // path as requested, "/a/b.js"
  bool empty() const { return files_.empty(); }
  size_t size() const { return files_.size(); }

 private:
  std::map<std::string, StaticFile, std::less<>> files_;
};

const char* ContentTypeOf(std::string_view fileName);

}  // namespace tarvix::server
