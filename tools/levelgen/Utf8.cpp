/*
 * Splits UTF-8 text into code points after validating it, and joins letters or drops spaces
 * without validating.
 */
#include "tools/levelgen/Utf8.h"

#include <stdexcept>

#include "engine/text/utf8.h"

namespace content {

std::vector<std::string> SplitLetters(std::string_view text) {
  if (!engine::IsValidUtf8(text)) throw std::invalid_argument("invalid UTF-8 in \"" + std::string(text) + "\"");
  return engine::SplitCodePoints(text);
}

std::string JoinLetters(const std::vector<std::string>& letters) {
  std::string text;
  for (const auto& letter : letters) text += letter;
  return text;
}

std::string RemoveSpaces(std::string_view text) {
  std::string result;
  // No byte of a multi-byte UTF-8 character equals a space, so comparing bytes cannot split a
  // letter.
  for (char c : text)
    if (c != ' ') result += c;
  return result;
}

}  // namespace content
