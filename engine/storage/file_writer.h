// Replaces one file atomically and durably (temporary file, fsync, rename) on a thread of its
// own (in the browser, at once), so that saving never holds up a frame. Submit hands over the
// newest contents and returns;
// contents submitted while a write is under way wait, and only the last of them is written.
//
//   FileWriter writer("preferences.json", "Preferences");
//   writer.Submit(stored);   // returns at once
//   writer.Flush();          // returns once everything submitted is on disk
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/json/record.h"

namespace engine {

class FileWriter {
 public:
  FileWriter(std::filesystem::path path, std::string logName);
  ~FileWriter();  // writes what is still queued first
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  void Submit(Json contents);
  void Flush();
  void Cancel();  // drops what is queued and waits for a write under way
  bool lastWriteFailed() const;  // the latest finished write could not replace the file (logged)

 private:
  void Run();
  bool WriteOut(const Json& contents) const;  // false (and logged) when the file was not replaced

  std::filesystem::path path_;
  std::string logName_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::condition_variable idle_;
  std::optional<Json> queued_;
  bool writing_ = false;
  bool failed_ = false;
  bool stopping_ = false;
  // A plain thread stopped by stopping_: the browser edition's library has no std::jthread.
  std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace engine
