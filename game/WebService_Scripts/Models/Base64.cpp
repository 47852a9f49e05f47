/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Both
 * directions gather a group in a 24-bit number and cut it into 6-bit or 8-bit pieces. The
 * decoder's table is derived from the encoder's alphabet at compile time, so the two cannot drift
 * apart.
 */
#include "WebService_Scripts/Models/Base64.h"

#include <array>
#include <cstdint>

namespace tarvix {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character to its 6-bit value, with -1 for those outside the alphabet, '=' included.
constexpr std::array<int8_t, 256> MakeReverse() {
  std::array<int8_t, 256> table{};
  table.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr auto kReverse = MakeReverse();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to unsigned keeps bytes from 0x80 up from being sign-extended over the other bits.
    // A lone "A" (0x41) gives the values 16 and 16, hence "QQ==".
    uint32_t chunk = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 2]);
    out += kAlphabet[chunk >> 18 & 63];
    out += kAlphabet[chunk >> 12 & 63];
    out += i + 1 < bytes.size() ? kAlphabet[chunk >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
  }
  return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding counts in the last group only; an '=' earlier meets -1 in the table and is rejected.
    const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    if (padding == 1 && text[i + 2] == '=') return std::nullopt;  // "x=y=" is not padding
    uint32_t chunk = 0;
    for (int k = 0; k < 4 - padding; ++k) {
      const int8_t value = kReverse[static_cast<uint8_t>(text[i + k])];
      if (value < 0) return std::nullopt;
      chunk |= static_cast<uint32_t>(value) << (18 - 6 * k);
    }
    // Two padding characters leave one byte and one leaves two, so "QQ==" gives back just "A".
    out += static_cast<char>(chunk >> 16 & 0xFF);
    if (padding < 2) out += static_cast<char>(chunk >> 8 & 0xFF);
    if (padding < 1) out += static_cast<char>(chunk & 0xFF);
  }
  return out;
}

}  // namespace tarvix
