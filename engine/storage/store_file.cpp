/*
 * Passes contents to a FileWriter that the first Write creates, and tracks whether the file must
 * be rewritten even without a changed value. All open instances stand in one global list, through
 * which Read makes the others on the same path finish writing before it looks at the disk.
 */
#include "engine/storage/store_file.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/util/debug_log.h"
#include "engine/util/file_io.h"

namespace engine {
namespace {

// Every open store file, so that opening a file again waits for what the open ones still write.
std::mutex openFilesMutex;
std::vector<StoreFile*> openFiles;

void FlushOthersOf(const StoreFile& reader) {
  std::lock_guard lock(openFilesMutex);
  for (StoreFile* file : openFiles) {
    if (file != &reader && file->path() == reader.path()) file->Flush();
  }
}

}  // namespace

StoreFile::StoreFile(std::filesystem::path path, std::string_view storeName)
    : path_(std::move(path)), storeName_(storeName) {
  std::lock_guard lock(openFilesMutex);
  openFiles.push_back(this);
}

StoreFile::~StoreFile() {
  // Destroying the writer drains its queue and joins its thread, so nothing is pending when the
  // file leaves the list.
  writer_.reset();
  std::lock_guard lock(openFilesMutex);
  std::erase(openFiles, this);
}

Json StoreFile::Read() const {
  FlushOthersOf(*this);
  if (!std::filesystem::exists(path_)) return Json();
  auto text = ReadWholeFile(path_);
  // Discarded tells a file that could not be read from a missing one, which gives null; a failed
  // parse below gives discarded too.
  if (!text) return Json(Json::value_t::discarded);
  return Json::parse(text.value(), nullptr, /*allow_exceptions=*/false);
}

void StoreFile::MarkUnreadable(std::string_view what) {
  DebugLog(storeName_ + ": " + std::string(what));
  needsRewrite_ = true;
  // One load may report several bad values; only the first makes the copy.
  if (copyKept_) return;
  copyKept_ = true;
  KeepUnreadableCopy(path_);
}

bool StoreFile::NeedsRewrite() const { return needsRewrite_ || (writer_ && writer_->lastWriteFailed()); }

bool StoreFile::Write(Json stored) {
  // Asked before Submit, because the new write has usually not finished on return: its own failure
  // shows in a later call.
  const bool previousFailed = writer_ && writer_->lastWriteFailed();
  if (!writer_) writer_ = std::make_unique<FileWriter>(path_, storeName_);
  writer_->Submit(std::move(stored));
  needsRewrite_ = false;
  return !previousFailed;
}

bool StoreFile::Delete() {
  // Must come before the removal, or a write still under way could put the file back.
  if (writer_) writer_->Cancel();
  std::error_code error;
  std::filesystem::remove(path_, error);
  if (!error) NotifyFilesChanged();
  if (error) DebugLog(storeName_ + ": cannot delete " + path_.string() + ": " + error.message());
  needsRewrite_ = static_cast<bool>(error);
  return !error;
}

void StoreFile::Flush() {
  if (writer_) writer_->Flush();
}

}  // namespace engine
