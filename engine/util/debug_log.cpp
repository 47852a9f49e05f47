/*
 * Writes lines to stderr and to one replaceable sink under a single mutex, so lines from several
 * threads stay whole. ScopedLogCapture installs a sink that stores the lines and puts the previous
 * one back when it ends, so nested captures must end in reverse order.
 */
#include "engine/util/debug_log.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogSink sink;
  bool toStderr = true;
};

LogState& State() {
  // Built on first call, so logging from another file's static initialiser works.
  static LogState state;
  return state;
}

}  // namespace

void DebugLog(std::string_view line) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.toStderr) std::cerr << line << '\n';
  // The sink runs with the log's mutex held: calling DebugLog or SetLogSink from inside it would
  // deadlock.
  if (state.sink) state.sink(line);
}

LogSink SetLogSink(LogSink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return std::exchange(state.sink, std::move(sink));
}

void SetLogToStderr(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.toStderr = enabled;
}

// The capture's lines are written under the log's own lock and read under their own.
struct ScopedLogCapture::State {
  mutable std::mutex mutex;
  std::vector<std::string> lines;
};

ScopedLogCapture::ScopedLogCapture() : state_(std::make_shared<State>()) {
  // The sink shares ownership of the state and does not point at the capture object itself.
  previous_ = SetLogSink([state = state_](std::string_view line) {
    std::lock_guard lock(state->mutex);
    state->lines.emplace_back(line);
  });
}

ScopedLogCapture::~ScopedLogCapture() { SetLogSink(std::move(previous_)); }

std::vector<std::string> ScopedLogCapture::Lines() const {
  std::lock_guard lock(state_->mutex);
  return state_->lines;
}

bool ScopedLogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(state_->mutex);
  return std::ranges::any_of(state_->lines, [&](const std::string& line) {
    return line.find(fragment) != std::string::npos;
  });
}

}  // namespace engine
