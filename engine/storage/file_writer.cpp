#include "engine/storage/file_writer.h"

#include "engine/util/debug_log.h"
#include "engine/util/file_io.h"

namespace engine {
namespace {

// In the browser the files live in the page's memory, on its main thread, where every file call of
// another thread is sent to wait its turn: a writer thread would only add that wait (and deadlock
// a Flush), so there each write is made at once. The browser's storage catches up on its own.
#ifdef __EMSCRIPTEN__
constexpr bool kWritesOnItsOwnThread = false;
#else
constexpr bool kWritesOnItsOwnThread = true;
#endif

}  // namespace

FileWriter::FileWriter(std::filesystem::path path, std::string logName)
    : path_(std::move(path)),
      logName_(std::move(logName)),
      thread_(kWritesOnItsOwnThread ? std::thread([this] { Run(); }) : std::thread()) {}

FileWriter::~FileWriter() {
  if (!thread_.joinable()) return;
  Flush();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

void FileWriter::Submit(Json contents) {
  if (!kWritesOnItsOwnThread) {
    const bool failed = !WriteOut(contents);
    std::lock_guard lock(mutex_);
    failed_ = failed;
    return;
  }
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

void FileWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return queued_.has_value() || stopping_; });
    if (!queued_) return;  // stopping, with everything written
    Json contents = std::move(*queued_);
    queued_.reset();
    writing_ = true;
    lock.unlock();
    const bool written = WriteOut(contents);
    lock.lock();
    writing_ = false;
    failed_ = !written;
    idle_.notify_all();
  }
}

bool FileWriter::WriteOut(const Json& contents) const {
  const std::string error = WriteFileAtomically(path_, contents.dump(-1, ' ', false, Json::error_handler_t::replace));
  if (!error.empty()) DebugLog(logName_ + ": the change was not saved: " + error);
  return error.empty();
}

}  // namespace engine
