// The debug log: one level of plain diagnostic lines, written to stderr and to the current sink.
// Never pass secrets (passwords, tokens, stored values of the secure store) to it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

void DebugLog(std::string_view line);            // writes one line (thread-safe)
LogSink SetLogSink(LogSink sink);                // replaces the sink (empty: none); returns the old one
void SetLogToStderr(bool enabled);               // stderr echo, on by default

// Collects every line logged while it lives; for tests that look at what was reported.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  std::vector<std::string> Lines() const;        // the lines so far, oldest first
  bool Contains(std::string_view fragment) const;  // true when some line contains the fragment

 private:
  struct State;
  std::shared_ptr<State> state_;
  LogSink previous_;
};

}  // namespace engine
