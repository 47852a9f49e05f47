/*
 * Judges names and passwords by their form alone, without looking at stored accounts. A chosen
 * name is decoded from UTF-8 first, so its length counts code points; guest names and passwords
 * are checked byte by byte. Each check stops at the first violation.
 */
#include "server/src/account_rules.h"

#include <cstdint>
#include <vector>

namespace tarvix::server {
namespace {

// Code points of well-formed UTF-8, or none.
bool DecodeUtf8(std::string_view text, std::vector<uint32_t>& out) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    // The high bits of the lead byte tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) return false;
    // The mask drops the length bits: D8 B3 gives 0x18, then 0x18 << 6 | 0x33 = 0x633.
    uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = cp << 6 | (next & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return true;
}

bool IsNameLetter(uint32_t c) {
  // The single values beside the Arabic ranges are the extra Persian letters; both Arabic-Indic
  // and Persian digits are accepted.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         (c >= 0x0621 && c <= 0x064A) || (c >= 0x0660 && c <= 0x0669) || c == 0x067E || c == 0x0686 || c == 0x0698 ||
         c == 0x06A9 || c == 0x06AF || c == 0x06CC || (c >= 0x06F0 && c <= 0x06F9);
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

// "@" is not a name letter, so no chosen name can have this form.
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
  std::vector<uint32_t> letters;
  if (!DecodeUtf8(name, letters) || letters.size() < 3 || letters.size() > 15) return false;
  for (size_t i = 0; i < letters.size(); ++i) {
    // Accepted between other characters but not first or last, where it would be invisible; it
    // still counts toward the 15.
    const bool joiner = letters[i] == 0x200C && i > 0 && i + 1 < letters.size();
    if (!joiner && !IsNameLetter(letters[i])) return false;
  }
  return true;
}

bool IsValidPassword(std::string_view password) {
  if (password.size() < 4 || password.size() > 64) return false;
  for (char c : password)
    if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace tarvix::server
