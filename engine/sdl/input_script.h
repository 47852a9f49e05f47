// Scripted input for unattended runs: one step a line, at a time in seconds from the start.
//
//   # comment
//   0.5 down 540 960        pointer (the finger) down at x, y in design pixels
//   0.6 move 560 990
//   0.7 up 560 990
//   1.0 key escape          a key press by SDL key name (escape is the back key)
//   1.2 text salam          typed text, the rest of the line
//   2.5 screenshot out/a.png  the frame drawn at that time, to a PNG file
//
// Times never go back. The run ends after the last step.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::sdl {

struct ScriptStep {
  enum class Kind { PointerDown, PointerMove, PointerUp, Key, Text, Screenshot };
  double time = 0;
  Kind kind = Kind::PointerDown;
  Vec2 position;         // pointer steps
  std::string argument;  // key name, text or screenshot path
  int line = 0;          // in the script, for messages
};

// "<source>:<line>: <what is wrong>: <the line>"
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<ScriptStep> ParseInputScript(std::string_view text, const std::string& source);
std::vector<ScriptStep> LoadInputScript(const std::filesystem::path& file);  // ScriptError too

// Hands out the steps whose time has come.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

  template <typename Run>
  void RunDue(double now, Run&& run) {
    while (next_ < steps_.size() && steps_[next_].time <= now) run(steps_[next_++]);
  }
  bool Finished() const { return next_ == steps_.size(); }

 private:
  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
};

}  // namespace engine::sdl
