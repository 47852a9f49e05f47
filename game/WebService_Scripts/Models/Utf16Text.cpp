/*
 * Converts strictly in both directions: malformed input yields no text at all instead of
 * replacement characters. Code points from 0x10000 up travel as a surrogate pair, which one
 * function splits and the other joins.
 */
#include "WebService_Scripts/Models/Utf16Text.h"

#include <cstdint>

#include "engine/text/utf8.h"

namespace tarvix {

namespace {

// The low byte goes first, which makes the output little-endian.
void PutUnit(std::string& out, uint32_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8 & 0xFF);
}

}  // namespace

std::optional<std::string> Utf8ToUtf16Le(std::string_view utf8) {
  const auto points = engine::DecodeUtf8Strict(utf8);
  if (!points) return std::nullopt;
  std::string out;
  out.reserve(points->size() * 2);
  for (const char32_t cp : *points) {
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600 after the subtraction: its upper bits give 0xD83D, its lower ten
      // 0xDE00.
      PutUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
      PutUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      PutUnit(out, cp);
    }
  }
  return out;
}

std::optional<std::string> Utf16LeToUtf8(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  // Each byte is made unsigned before widening; a signed char of 0x80 or more would otherwise
  // spread its sign bits over the unit.
  auto unit = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8); };
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); i += 2) {
    uint32_t cp = unit(i);
    if (cp >= 0xDC00 && cp <= 0xDFFF) return std::nullopt;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // The length is even, so if i + 2 is inside, i + 3 is as well.
      if (i + 2 >= bytes.size()) return std::nullopt;
      const uint32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    engine::AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace tarvix
