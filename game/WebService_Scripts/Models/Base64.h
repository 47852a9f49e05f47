// Standard Base64 with padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvix {

std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);  // none unless strictly well-formed

}  // namespace tarvix
