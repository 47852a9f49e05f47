#pragma once
// UTF-8 to code points and back.

#include <string>
#include <string_view>

namespace engine {

// Malformed or truncated sequences become U+FFFD; never reads past the text.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view points);  // UTF-8 of the code points

}  // namespace engine
