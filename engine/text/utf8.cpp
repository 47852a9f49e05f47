/*
 * Converts between UTF-8 bytes and code points. Decoding checks each sequence and puts one
 * replacement character where it fails; encoding picks one to four bytes by the size of the point
 * and does no checking.
 */
#include "engine/text/utf8.h"

namespace engine {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string points;
  points.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    int taken = 1;
    while (length > 1 && taken < length && i + taken < utf8.size() &&
           (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) == 0x80) {
      point = (point << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
      ++taken;
    }
    // Indexed by length, this rejects overlong forms: C0 80 decodes to 0, below the 0x80 a
    // two-byte sequence must reach.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = length > 0 && taken == length && point >= kSmallest[length] && point <= 0x10FFFF &&
                       (point < 0xD800 || point > 0xDFFF);
    points.push_back(valid ? point : kReplacement);
    // Only accepted bytes are skipped, so E2 82 41 gives one U+FFFD and then "A". At least one is
    // taken, so the loop always advances.
    i += static_cast<size_t>(taken);
  }
  return points;
}

std::string EncodeUtf8(std::u32string_view points) {
  std::string utf8;
  utf8.reserve(points.size() * 3);
  for (const char32_t point : points) {
    if (point < 0x80) {
      utf8 += static_cast<char>(point);
    } else if (point < 0x800) {
      utf8 += static_cast<char>(0xC0 | (point >> 6));
      utf8 += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      utf8 += static_cast<char>(0xE0 | (point >> 12));
      utf8 += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | (point >> 18));
      utf8 += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
      utf8 += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (point & 0x3F));
    }
  }
  return utf8;
}

}  // namespace engine
