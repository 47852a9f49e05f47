#include "engine/storage/store_file.h"

#include "engine/util/debug_log.h"
#include "engine/util/file_io.h"

namespace engine {

StoreFile::StoreFile(std::filesystem::path path, std::string_view storeName)
    : path_(std::move(path)), storeName_(storeName) {}

Json StoreFile::Read() const {
  if (!std::filesystem::exists(path_)) return Json();
  auto text = ReadWholeFile(path_);
  if (!text) return Json(Json::value_t::discarded);
  return Json::parse(text.value(), nullptr, /*allow_exceptions=*/false);
}

void StoreFile::MarkUnreadable(std::string_view what) {
  DebugLog(storeName_ + ": " + std::string(what));
  needsRewrite_ = true;
  if (copyKept_) return;
  copyKept_ = true;
  KeepUnreadableCopy(path_);
}

bool StoreFile::Write(const Json& stored) {
  std::string error = WriteFileAtomically(path_, stored.dump(-1, ' ', false, Json::error_handler_t::replace));
  if (!error.empty()) DebugLog(storeName_ + ": the change was not saved: " + error);
  needsRewrite_ = !error.empty();
  return error.empty();
}

bool StoreFile::Delete() {
  std::error_code error;
  std::filesystem::remove(path_, error);
  if (!error) NotifyFilesChanged();
  if (error) DebugLog(storeName_ + ": cannot delete " + path_.string() + ": " + error.message());
  needsRewrite_ = static_cast<bool>(error);
  return !error;
}

}  // namespace engine
