// Which user names and passwords an account may have.
//
// A guest name is "User@" and a GUID (8-4-4-4-12 hexadecimal digits), as the client's automatic
// sign-up makes it. A chosen name has 3 to 15 letters: Latin or Persian letters, digits of
// either script, "_" and "."; a zero-width non-joiner may stand inside a Persian word.
// A password has 4 to 64 bytes and no control characters.
#pragma once

#include <string_view>

namespace tarvix::server {

bool IsGuestName(std::string_view name);
bool IsValidChosenName(std::string_view name);
bool IsValidPassword(std::string_view password);

}  // namespace tarvix::server
