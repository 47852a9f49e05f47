#include "server/src/request_log.h"

#include <chrono>
#include <cstdio>

#include "engine/text/utf8.h"
#include "server/src/json_writer.h"

namespace tarvix::server {
namespace {

constexpr size_t kWriteBytes = 64 * 1024;  // a fuller buffer is written at once
constexpr auto kLongestWait = std::chrono::milliseconds(200);

}  // namespace

// Written straight to text: with a JSON tree built and dumped for each line, logging took a tenth
// off a busy server's rate; this way, about a sixteenth.
std::string LogLine(LoggedRequest request) {
  for (std::string* text : {&request.method, &request.path, &request.message, &request.remote})
    if (!engine::IsValidUtf8(*text)) *text = engine::EncodeUtf8(engine::DecodeUtf8(*text));
  std::string line;
  line.reserve(160);
  JsonWriter(line).Value(request);
  line += '\n';
  return line;
}

RequestLog::RequestLog() : writer_([this] { WriteLoop(); }) {}

RequestLog::~RequestLog() {
  {
    // Setting the flag under the mutex keeps the writer from missing it between testing its
    // condition and falling asleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  writer_.join();
}

void RequestLog::Add(std::string_view line) {
  bool full = false;
  {
    std::lock_guard lock(mutex_);
    pending_ += line;
    full = pending_.size() >= kWriteBytes;
  }
  if (full) wake_.notify_one();
}

void RequestLog::WriteLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, kLongestWait, [this] { return stopping_ || pending_.size() >= kWriteBytes; });
    WritePending(lock);
  }
  // stopping_ can be set while WritePending has the lock released, which ends the loop with newer
  // lines still waiting.
  WritePending(lock);
}

void RequestLog::WritePending(std::unique_lock<std::mutex>& lock) {
  if (pending_.empty()) return;
  std::string text;
  text.swap(pending_);
  lock.unlock();  // request threads go on adding while this is written
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
  lock.lock();
}

}  // namespace tarvix::server
