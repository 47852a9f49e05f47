// The cipher of the online match record: Triple-DES (two-key, from the MD5 of the key text) in
// ECB mode with PKCS#7 padding over the text's UTF-16LE code units, carried as Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvix {

namespace EncryptionHelpers {

inline constexpr std::string_view kWrongInput = "Wrong Input. ";

// Base64 of the cipher bytes; on failure (an absent key among others) kWrongInput followed by
// the reason. `strToEncrypt` is UTF-8.
std::string EncryptWithTripleDes(std::string_view strToEncrypt, const std::optional<std::string>& strKey);
// The inverse, giving UTF-8 text; the same failure text on any fault (bad Base64, wrong key,
// bad padding, text that is not UTF-16).
std::string DecryptWithTripleDes(std::string_view strEncrypted, const std::optional<std::string>& strKey);

// The same inverse for callers that must tell failure from a plaintext: none on any fault.
std::optional<std::string> TryDecryptWithTripleDes(std::string_view strEncrypted, std::string_view strKey);

}  // namespace EncryptionHelpers

}  // namespace tarvix
