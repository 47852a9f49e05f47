/*
 * Turns word files into trimmed strings: the table reader builds on the line reader, which opens
 * its file through the throwing helper, so an unreadable file raises an exception instead of
 * looking empty.
 */
#include "tools/levelgen/WordFiles.h"

#include <sstream>
#include <stdexcept>

namespace content {

std::ifstream OpenOrThrow(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return in;
}

std::string Trim(const std::string& line) {
  size_t begin = line.find_first_not_of(" \t\r\n");
  // A blank line yields an empty string, which ReadLines uses to drop it.
  if (begin == std::string::npos) return {};
  size_t end = line.find_last_not_of(" \t\r\n");
  return line.substr(begin, end - begin + 1);
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  auto in = OpenOrThrow(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (auto trimmed = Trim(line); !trimmed.empty()) lines.push_back(trimmed);
  return lines;
}

std::vector<std::pair<std::string, std::string>> ReadTable(const std::filesystem::path& path) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& line : ReadLines(path)) {
    // Only the first tab separates, so further tabs stay inside the value. The line is already
    // trimmed, so "key<TAB>" with no value has lost its tab and throws.
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) throw std::runtime_error(path.string() + ": a line without a tab: " + line);
    rows.emplace_back(Trim(line.substr(0, tab)), Trim(line.substr(tab + 1)));
  }
  return rows;
}

std::vector<std::string> SplitSpaces(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> parts;
  for (std::string part; in >> part;) parts.push_back(part);
  return parts;
}

}  // namespace content
