// Reading the plain-text word files: lines, tab-separated tables, space-separated words.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace content {

std::ifstream OpenOrThrow(const std::filesystem::path& path);            // throws std::runtime_error naming the file
std::string Trim(const std::string& line);
std::vector<std::string> ReadLines(const std::filesystem::path& path);   // trimmed, blank lines left out
std::vector<std::pair<std::string, std::string>> ReadTable(const std::filesystem::path& path);  // "key<TAB>value" lines
std::vector<std::string> SplitSpaces(const std::string& text);

}  // namespace content
