// UTF-8 text to and from UTF-16 little-endian bytes (no byte-order mark).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvix {

std::optional<std::string> Utf8ToUtf16Le(std::string_view utf8);    // none on malformed UTF-8
std::optional<std::string> Utf16LeToUtf8(std::string_view bytes);   // none on odd length or lone surrogates

}  // namespace tarvix
