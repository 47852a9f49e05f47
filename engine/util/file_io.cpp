/*
 * Reads and replaces whole files, reporting failures as text instead of throwing them. A write
 * goes to a temporary neighbour that is renamed over the target, and only a completed replacement
 * reaches NotifyFilesChanged. The listener is shared by all threads and guarded by listenerMutex.
 */
#include "engine/util/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>

#include "engine/util/debug_log.h"

namespace engine {
namespace {

// Owns one POSIX file descriptor.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  // Leaves -1 in the source, so the descriptor is closed by one owner only.
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() { if (fd_ >= 0) ::close(fd_); }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // After this the destructor does nothing; the caller must close the returned descriptor.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Reads errno, so call it straight after the failed call, before another one overwrites it.
std::string Reason(std::string_view what, const std::filesystem::path& file) {
  return std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}

// write may accept less than asked: if 6 of 10 bytes go out, the next pass sends the remaining 4.
// An interrupted call is retried, while a zero count fails rather than looping forever.
bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

std::mutex listenerMutex;
std::function<void()> filesChanged;

}  // namespace

void SetFilesChangedListener(std::function<void()> listener) {
  std::lock_guard lock(listenerMutex);
  filesChanged = std::move(listener);
}

void NotifyFilesChanged() {
  // The copy is taken under the lock but called outside it, so a listener may itself call
  // SetFilesChangedListener without deadlocking.
  std::function<void()> listener;
  {
    std::lock_guard lock(listenerMutex);
    listener = filesChanged;
  }
  if (listener) listener();
}

Outcome<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Outcome<std::string>::Failure("cannot open " + file.string());
  std::ostringstream text;
  // An empty file still succeeds with an empty string: inserting nothing marks `text` as failed,
  // not `in`.
  text << in.rdbuf();
  if (in.bad()) return Outcome<std::string>::Failure("cannot read " + file.string());
  return Outcome<std::string>::Success(std::move(text).str());
}

std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (!out.valid()) return Reason("cannot create", temporary);
  std::string error;
  // Each step runs only if the previous one succeeded. Flushing comes before the rename so the
  // final name never refers to unflushed content, and Release() keeps the destructor from closing
  // the descriptor a second time.
  if (!WriteAll(out.get(), content)) error = Reason("cannot write", temporary);
  else if (::fsync(out.get()) != 0) error = Reason("cannot flush", temporary);
  else if (::close(out.Release()) != 0) error = Reason("cannot close", temporary);
  else if (::rename(temporary.c_str(), file.c_str()) != 0) error = Reason("cannot replace", file);
  if (!error.empty()) {
    ::unlink(temporary.c_str());  // a half-written copy helps nobody
    return error;
  }
  // A bare file name has an empty parent path, which open would reject, so the current folder
  // stands in.
  std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The rename is what makes the change durable; a folder that cannot be synced still has it.
  if (directory.valid()) ::fsync(directory.get());
  NotifyFilesChanged();
  return {};
}

void KeepUnreadableCopy(const std::filesystem::path& file) {
  std::filesystem::path copy = file;
  copy += ".unreadable";
  // Passing an error code turns a failed copy into a log line instead of an exception.
  std::error_code error;
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, error);
  if (error) DebugLog("Cannot keep a copy of " + file.string() + ": " + error.message());
  else DebugLog("The unreadable " + file.string() + " is kept as " + copy.string());
}

}  // namespace engine
