/*
 * Cuts UTF-8 text into one string per code point and glues such pieces back together, working on
 * bytes alone, so joining the split letters gives the original text again.
 */
#include "tools/levelgen/Utf8.h"

#include <stdexcept>

namespace content {

namespace {

// Zero means the byte cannot start a sequence. For example, 0xD8 >> 5 is 6, giving 2, while 0x80
// passes every test and gives 0.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

}  // namespace

std::vector<std::string> SplitLetters(std::string_view text) {
  std::vector<std::string> letters;
  for (size_t i = 0; i < text.size();) {
    const int length = SequenceLength(static_cast<unsigned char>(text[i]));
    // Checking the size first keeps the continuation loop inside the text.
    if (length == 0 || i + length > text.size()) throw std::invalid_argument("invalid UTF-8 in \"" + std::string(text) + "\"");
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
        throw std::invalid_argument("invalid UTF-8 in \"" + std::string(text) + "\"");
    letters.emplace_back(text.substr(i, length));
    i += length;
  }
  return letters;
}

std::string JoinLetters(const std::vector<std::string>& letters) {
  std::string text;
  for (const auto& letter : letters) text += letter;
  return text;
}

std::string RemoveSpaces(std::string_view text) {
  std::string result;
  for (char c : text)
    if (c != ' ') result += c;
  return result;
}

}  // namespace content
