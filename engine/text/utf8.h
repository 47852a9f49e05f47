// UTF-8 to code points and back: the one decoder of the tree. It is strict: an overlong form, a
// surrogate, a point past U+10FFFF, a stray continuation byte or a truncated sequence is malformed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The code point that starts at `at` and the bytes it takes. A malformed sequence (the lead byte
// and the continuation bytes it announces, at least one byte) reads as one U+FFFD; it never reads
// past the text.
struct Utf8Point {
  char32_t point = 0;
  std::size_t length = 0;
  bool valid = false;
};
Utf8Point DecodeUtf8At(std::string_view utf8, std::size_t at);

std::u32string DecodeUtf8(std::string_view utf8);                      // malformed sequences become U+FFFD
std::optional<std::u32string> DecodeUtf8Strict(std::string_view utf8);  // none when anything is malformed
bool IsValidUtf8(std::string_view utf8);
std::size_t CountCodePoints(std::string_view utf8);          // a malformed sequence counts as one
std::vector<std::string> SplitCodePoints(std::string_view utf8);  // one entry per code point, as its bytes

void AppendUtf8(std::string& utf8, char32_t point);  // a surrogate or a point past U+10FFFF appends U+FFFD
std::string EncodeUtf8(std::u32string_view points);

}  // namespace engine
