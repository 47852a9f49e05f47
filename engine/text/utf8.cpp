/*
 * Converts between UTF-8 and code points. DecodeUtf8At is the one decoding step: it reports a
 * point, the bytes it used and whether they were valid, and the other readers advance by that
 * length. It is at least 1, even for broken input, so their loops end. DecodeUtf8 carries on with
 * U+FFFD after an error, while DecodeUtf8Strict and IsValidUtf8 stop at the first.
 */
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes a lead byte announces; 0 for a byte that never leads.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

// The smallest point each length may carry: anything below is an overlong form.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

// at must lie inside the text; the lead byte is read without a check.
Utf8Point DecodeUtf8At(std::string_view utf8, std::size_t at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  const std::size_t length = SequenceLength(lead);
  if (length <= 1) return {length == 1 ? lead : kReplacement, 1, length == 1};
  // The mask keeps the payload bits of the lead: for three bytes 0x7F >> 3 is 0x0F. E2 82 AC
  // starts as 2, becomes 0x82 and ends as 0x20AC.
  char32_t point = lead & (0x7F >> length);
  std::size_t taken = 1;
  // Stops before a byte that does not continue the sequence, leaving it for the next call: E2 82
  // 41 gives one replacement of length 2, then "A".
  while (taken < length && at + taken < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[at + taken]))) {
    point = (point << 6) | (static_cast<unsigned char>(utf8[at + taken]) & 0x3F);
    ++taken;
  }
  // Refuses cut-off sequences, overlong forms (C0 80 decodes to 0, below 0x80), points past
  // U+10FFFF and surrogates.
  const bool valid = taken == length && point >= kSmallest[length] && point <= 0x10FFFF &&
                     (point < 0xD800 || point > 0xDFFF);
  return {valid ? point : kReplacement, taken, valid};
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string points;
  points.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Point read = DecodeUtf8At(utf8, i);
    points.push_back(read.point);
    i += read.length;
  }
  return points;
}

std::optional<std::u32string> DecodeUtf8Strict(std::string_view utf8) {
  std::u32string points;
  points.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Point read = DecodeUtf8At(utf8, i);
    if (!read.valid) return std::nullopt;
    points.push_back(read.point);
    i += read.length;
  }
  return points;
}

bool IsValidUtf8(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {  // most text is ASCII: no decoding
      ++i;
      continue;
    }
    const Utf8Point read = DecodeUtf8At(utf8, i);
    if (!read.valid) return false;
    i += read.length;
  }
  return true;
}

// Counts a malformed sequence as one point, so the result equals the size of what DecodeUtf8
// returns.
std::size_t CountCodePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); i += DecodeUtf8At(utf8, i).length) ++count;
  return count;
}

std::vector<std::string> SplitCodePoints(std::string_view utf8) {
  std::vector<std::string> points;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = DecodeUtf8At(utf8, i).length;
    // Copies the original bytes, not the decoded point, so the pieces joined again give the input
    // even where it is malformed.
    points.emplace_back(utf8.substr(i, length));
    i += length;
  }
  return points;
}

void AppendUtf8(std::string& utf8, char32_t point) {
  // Surrogates and points past U+10FFFF have no UTF-8 form, so U+FFFD is written for them.
  if ((point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) point = kReplacement;
  if (point < 0x80) {
    utf8 += static_cast<char>(point);
  } else if (point < 0x800) {
    utf8 += static_cast<char>(0xC0 | (point >> 6));
    utf8 += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    // U+20AC gives E0 | 2, 80 | 2 and 80 | 2C, that is E2 82 AC.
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

std::string EncodeUtf8(std::u32string_view points) {
  std::string utf8;
  // Three bytes a point is only a first reservation; the string grows if many points need four.
  utf8.reserve(points.size() * 3);
  for (const char32_t point : points) AppendUtf8(utf8, point);
  return utf8;
}

}  // namespace engine
