/*
 * Turns script text into steps, checked line by line. ParseInputScript cuts out and numbers the
 * lines, ParseStep consumes each one word by word through NextWord, and the first problem is
 * thrown as a ScriptError naming the source and line. No partial list is returned.
 */
#include "engine/sdl/input_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace engine::sdl {
namespace {

using Kind = ScriptStep::Kind;

const std::map<std::string_view, Kind> kCommands{
    {"down", Kind::PointerDown}, {"move", Kind::PointerMove}, {"up", Kind::PointerUp},
    {"key", Kind::Key},          {"text", Kind::Text},        {"screenshot", Kind::Screenshot},
};

// Stripping the carriage return lets scripts with Windows line endings parse too.
std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Cuts the first blank-separated word off text.
std::string_view NextWord(std::string_view& text) {
  // The word is returned and text is left at the start of the next one, or empty at the end. An
  // empty text gives an empty word.
  text = Trim(text);
  const size_t end = text.find_first_of(" \t");
  const std::string_view word = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : Trim(text.substr(end));
  return word;
}

bool ParseNumber(std::string_view word, double& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "1.5x" fails. from_chars also accepts "inf" and "nan",
  // which the last test rejects.
  return error == std::errc{} && end == word.data() + word.size() && std::isfinite(value);
}

// The step of one line, or the reason it is not one.
std::string ParseStep(std::string_view line, ScriptStep& step) {
  std::string_view rest = line;
  if (!ParseNumber(NextWord(rest), step.time) || step.time < 0)
    return "expected a time in seconds, 0 or more";
  const auto command = kCommands.find(NextWord(rest));
  if (command == kCommands.end()) return "expected down, move, up, key, text or screenshot after the time";
  step.kind = command->second;
  switch (step.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp: {
      double x = 0, y = 0;
      // The left-to-right order of || reads x before y, and anything left over after them is an
      // error.
      if (!ParseNumber(NextWord(rest), x) || !ParseNumber(NextWord(rest), y) || !rest.empty()) {
        return "expected two numbers, x and y in design pixels";
      }
      step.position = {static_cast<float>(x), static_cast<float>(y)};
      return {};
    }
    case Kind::Key:
      step.argument = NextWord(rest);
      return step.argument.empty() || !rest.empty() ? "expected one key name" : "";
    case Kind::Text:
    case Kind::Screenshot:
      // Taken whole, so blanks inside the text or path are kept; only those at its ends are gone.
      step.argument = rest;
      return rest.empty() ? (step.kind == Kind::Text ? "expected the text to type" : "expected a file path")
                          : "";
  }
  return "unknown step";
}

}  // namespace

std::vector<ScriptStep> ParseInputScript(std::string_view text, const std::string& source) {
  std::vector<ScriptStep> steps;
  int number = 0;
  // The count rises in the loop header so that skipped lines are numbered too. For "a\nb", start
  // goes 0, 2, 4 and stops past the size of 3.
  for (size_t start = 0; start <= text.size(); ++number) {
    // The last line may lack a newline; npos is then cut down to the text's size.
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    const auto fail = [&](const std::string& what) {
      return ScriptError(source + ":" + std::to_string(number + 1) + ": " + what + ": " + std::string(line));
    };
    ScriptStep step;
    step.line = number + 1;
    if (const std::string problem = ParseStep(line, step); !problem.empty()) throw fail(problem);
    // Equal times are allowed and keep their order in the script.
    if (!steps.empty() && step.time < steps.back().time) throw fail("time goes back");
    steps.push_back(std::move(step));
  }
  return steps;
}

std::vector<ScriptStep> LoadInputScript(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseInputScript(text.str(), file.string());
}

}  // namespace engine::sdl
