#include "engine/storage/file_writer.h"

#include "engine/util/debug_log.h"
#include "engine/util/file_io.h"

namespace engine {

FileWriter::FileWriter(std::filesystem::path path, std::string logName)
    : path_(std::move(path)), logName_(std::move(logName)), thread_([this](std::stop_token stop) { Run(stop); }) {}

FileWriter::~FileWriter() { Flush(); }  // the thread then stops and joins

void FileWriter::Submit(Json contents) {
  {
    std::lock_guard lock(mutex_);
    queued_ = std::move(contents);
  }
  changed_.notify_one();
}

void FileWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !queued_ && !writing_; });
}

void FileWriter::Cancel() {
  std::unique_lock lock(mutex_);
  queued_.reset();
  idle_.wait(lock, [this] { return !writing_; });
}

bool FileWriter::lastWriteFailed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

void FileWriter::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return queued_.has_value(); })) {
    Json contents = std::move(*queued_);
    queued_.reset();
    writing_ = true;
    lock.unlock();
    const std::string error =
        WriteFileAtomically(path_, contents.dump(-1, ' ', false, Json::error_handler_t::replace));
    if (!error.empty()) DebugLog(logName_ + ": the change was not saved: " + error);
    lock.lock();
    writing_ = false;
    failed_ = !error.empty();
    idle_.notify_all();
  }
}

}  // namespace engine
