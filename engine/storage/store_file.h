// The file behind a preference store: one JSON text, replaced atomically and durably on every
// change by a writer thread of its own, so a change costs the main thread only the hand-over; a
// burst of changes is written once, with its last contents. A store that finds part of it
// unreadable marks it: the file as it was is copied to "<file>.unreadable" and the next change
// rewrites it whole, even when the value set is already held.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/json/record.h"
#include "engine/storage/file_writer.h"

namespace engine {

class StoreFile {
 public:
  StoreFile(std::filesystem::path path, std::string_view storeName);  // storeName starts its log lines
  ~StoreFile();  // what was handed over is on disk before it returns
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  // The stored JSON; null when there is no file, discarded when it is not JSON. What another
  // store of the same file has handed over is written first, so a read sees every write.
  Json Read() const;
  void MarkUnreadable(std::string_view what);  // logs `what`, keeps a copy once, rewrites on the next change
  bool NeedsRewrite() const;

  // Hands the contents to the writer and returns. False when the previous write failed (it was
  // logged); the file is then rewritten whole with these contents.
  bool Write(Json stored);
  bool Delete();  // drops what is queued; false (and logged) when the file could not be removed
  void Flush();   // returns once everything handed over is on disk: kill -9 cannot lose it then

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::string storeName_;
  bool needsRewrite_ = false;
  bool copyKept_ = false;
  std::unique_ptr<FileWriter> writer_;  // started by the first write
};

}  // namespace engine
