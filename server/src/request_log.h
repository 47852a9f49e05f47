// The request log: lines gathered in memory and written to stderr together, so a busy server
// spends one write on many requests instead of one each.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace tarvix::server {

class RequestLog {
 public:
  RequestLog();   // starts the writer: lines wait at most a fifth of a second
  ~RequestLog();  // writes what is left
  RequestLog(const RequestLog&) = delete;
  RequestLog& operator=(const RequestLog&) = delete;

  void Add(std::string_view line);  // a whole line, newline included

 private:
  void WriteLoop();
  void WritePending(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::string pending_;
  bool stopping_ = false;
  std::thread writer_;  // last: it starts once the members above exist
};

}  // namespace tarvix::server
