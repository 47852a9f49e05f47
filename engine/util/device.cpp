/*
 * Gives the installation a lasting random id and makes GUIDs. DeviceId reuses the stored text only
 * if it has the exact shape NewGuid writes; otherwise it makes a new id and tries to store it.
 */
#include "engine/util/device.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/util/data_folder.h"
#include "engine/util/debug_log.h"
#include "engine/util/file_io.h"

namespace engine {
namespace {

bool LooksLikeGuid(std::string_view text) {
  // The length is exact, so even a trailing newline in the stored file makes it count as no id.
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    char c = text[i];
    bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (dash ? c != '-' : !hex) return false;
  }
  return true;
}

}  // namespace

std::string NewGuid() {
  std::array<std::uint8_t, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw std::runtime_error("the system random source failed");
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, where
    // LooksLikeGuid expects them.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0f];
  }
  return text;
}

std::string DeviceId() {
  auto file = DataFolder() / "device-id";
  if (auto stored = ReadWholeFile(file); stored && LooksLikeGuid(stored.value())) return stored.value();
  std::string id = NewGuid();
  // After a failed write the id is still returned, but a later call that finds no valid one stored
  // makes another.
  if (std::string error = WriteFileAtomically(file, id); !error.empty())
    DebugLog("Device id could not be kept: " + error);
  return id;
}

}  // namespace engine
