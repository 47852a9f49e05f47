// Runs one piece of game code for the frame loop: an exception it throws is written to the debug
// log and goes no further, so one faulty callback cannot stop the frame or lose the others' work.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/util/debug_log.h"

namespace engine {

template <class Action>
void Guarded(std::string_view what, std::string_view where, Action&& action) noexcept {
  try {
    action();
  } catch (const std::exception& error) {
    DebugLog(std::string(what) + " of \"" + std::string(where) + "\" failed: " + error.what());
  } catch (...) {
    DebugLog(std::string(what) + " of \"" + std::string(where) + "\" failed");
  }
}

}  // namespace engine
