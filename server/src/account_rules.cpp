/*
 * Decides by form alone whether a user name or password is acceptable, without looking at existing
 * accounts. Guest names and chosen names can't overlap: "@" is no name letter, so a chosen name
 * never looks like a guest's.
 */
#include "server/src/account_rules.h"

#include <optional>
#include <string>

#include "engine/text/utf8.h"

namespace tarvix::server {
namespace {

// The single code points are the Persian letters that lie outside the basic Arabic range; both the
// Arabic and the Persian digit blocks count.
bool IsNameLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         (c >= 0x0621 && c <= 0x064A) || (c >= 0x0660 && c <= 0x0669) || c == 0x067E || c == 0x0686 || c == 0x0698 ||
         c == 0x06A9 || c == 0x06AF || c == 0x06CC || (c >= 0x06F0 && c <= 0x06F9);
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

bool IsGuestName(std::string_view name) {
  constexpr std::string_view kPrefix = "User@";
  if (name.substr(0, kPrefix.size()) != kPrefix) return false;
  const std::string_view guid = name.substr(kPrefix.size());
  if (guid.size() != 36) return false;
  for (size_t i = 0; i < guid.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? guid[i] != '-' : !IsHex(guid[i])) return false;
  }
  return true;
}

bool IsValidChosenName(std::string_view name) {
  // Strict decoding: an overlong form of a letter would make a second spelling of the same name.
  const std::optional<std::u32string> letters = engine::DecodeUtf8Strict(name);
  // Counts code points, not bytes, so a Persian letter of two bytes is one; a joiner counts too.
  if (!letters || letters->size() < 3 || letters->size() > 15) return false;
  for (size_t i = 0; i < letters->size(); ++i) {
    const bool joiner = (*letters)[i] == 0x200C && i > 0 && i + 1 < letters->size();
    if (!joiner && !IsNameLetter((*letters)[i])) return false;
  }
  return true;
}

bool IsValidPassword(std::string_view password) {
  if (password.size() < 4 || password.size() > 64) return false;
  // Without the cast, a signed char would make each UTF-8 byte from 0x80 up negative, and so
  // refused as a control character.
  for (char c : password)
    if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace tarvix::server
