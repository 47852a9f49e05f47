/*
 * Compares keys byte by byte, as unsigned char because tolower is undefined for negative values;
 * lengths must match too.
 */
#include "engine/json/record.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::json_detail {

bool KeyEqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace engine::json_detail
