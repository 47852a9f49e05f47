// Small helpers shared by the record checks.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace content::check {

bool IsOneLetter(const std::string& text);                                      // exactly one code point
bool ParseNumbers(const std::string& list, std::vector<int>& numbers);          // "4,5,6" -> {4, 5, 6}
std::string Quote(const std::string& text);                                     // "\"text\""
std::map<std::string, int> CountLetters(const std::vector<std::string>& letters);
bool Traceable(const std::vector<std::string>& word, std::map<std::string, int> wheel);  // uses each letter at most as often

}  // namespace content::check
