// Letters of UTF-8 text: one string per code point, as the level files store them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

std::vector<std::string> SplitLetters(std::string_view text);  // one entry per code point; throws on invalid UTF-8
std::string JoinLetters(const std::vector<std::string>& letters);
std::string RemoveSpaces(std::string_view text);                // the game drops spaces inside words at load

}  // namespace content
