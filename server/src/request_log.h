// The request log: lines gathered in memory and written to stderr together, so a busy server
// spends one write on many requests instead of one each.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/json/record.h"

namespace tarvix::server {

// One request as its log line gives it: paths and codes only. Bodies carry passwords, tokens and
// match keys, so they never appear.
struct LoggedRequest {
  int64_t ts = 0;  // Unix seconds
  std::string method;
  std::string path;
  int status = 0;
  std::string message;
  double ms = 0;
  std::string remote;
  TARVIX_RECORD(LoggedRequest, ts, method, path, status, message, ms, remote)
};

// The request as one JSON line, newline included. What the client wrote need not be UTF-8: what
// does not decode shows as U+FFFD.
std::string LogLine(LoggedRequest request);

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
