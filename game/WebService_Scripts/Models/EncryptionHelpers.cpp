/*
 * Encrypts text to Base64 and decrypts it again with a key derived from a text. Encryption goes
 * from UTF-8 to UTF-16LE, through Triple-DES and then Base64; decryption takes the same steps
 * backwards and checks the input at each one. The inner functions report trouble by throwing. The
 * public functions catch that and turn it into either a message string or an empty optional.
 */
#include "WebService_Scripts/Models/EncryptionHelpers.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "WebService_Scripts/Models/Base64.h"
#include "WebService_Scripts/Models/Utf16Text.h"

namespace tarvix {

namespace EncryptionHelpers {
namespace {

// Lets unique_ptr free the context on every way out, including the throws in RunTripleDes.
struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// OpenSSL 3 looks algorithms up in its providers on every implicit use; fetching them once
// takes that cost off each match record. Both live in the default provider.
const EVP_MD* Md5() {
  // Initialised once, on first use, and kept for the life of the process. A failed fetch stays
  // null, which is why callers test the result.
  static EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  return md5;
}
const EVP_CIPHER* TripleDesEcb() {
  static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "DES-EDE3-ECB", nullptr);
  return cipher;
}

// MD5 of the key text, extended to three keys by repeating the first eight bytes.
std::string TripleDesKey(std::string_view keyText) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!Md5() || EVP_Digest(keyText.data(), keyText.size(), digest, &length, Md5(), nullptr) != 1 || length != 16)
    throw std::runtime_error("MD5 is not available");
  std::string key(reinterpret_cast<const char*>(digest), 16);
  // 16 + 8 = 24 bytes, the key length DES-EDE3 takes; the third key equals the first.
  return key + key.substr(0, 8);
}

// Triple-DES-ECB with PKCS#7 padding; throws on any failure, bad padding included.
std::string RunTripleDes(std::string_view input, std::string_view keyText, bool encrypt) {
  const std::string key = TripleDesKey(keyText);
  CipherContext context(EVP_CIPHER_CTX_new());
  // The null before the key is the engine, the one after it the IV, which ECB does not use.
  if (!context || !TripleDesEcb() || EVP_CipherInit_ex(context.get(), TripleDesEcb(), nullptr,
                                    reinterpret_cast<const unsigned char*>(key.data()), nullptr, encrypt ? 1 : 0) != 1)
    throw std::runtime_error("Triple-DES is not available");
  // Leaves room for the padding, which adds 1 to 8 bytes: 4 bytes of input become 8, and 8 become
  // 16. The resize below trims the string to what was written.
  std::string output(input.size() + 16, '\0');
  int written = 0, finalWritten = 0;
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  // The final call must write behind the bytes already produced, hence out + written. When
  // decrypting, it is also the step that checks the padding.
  if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1)
    throw std::runtime_error(encrypt ? "Encryption failed." : "Bad Data.");
  output.resize(static_cast<size_t>(written + finalWritten));
  return output;
}

std::string Encrypt(std::string_view text, std::string_view keyText) {
  // The cipher works on UTF-16 bytes, so "ab" is 4 bytes, 8 once padded and 12 characters in
  // Base64.
  auto units = Utf8ToUtf16Le(text);
  if (!units) throw std::runtime_error("The text is not valid UTF-8.");
  return EncodeBase64(RunTripleDes(*units, keyText, true));
}

std::string Decrypt(std::string_view base64, std::string_view keyText) {
  auto bytes = DecodeBase64(base64);
  if (!bytes) throw std::runtime_error("The input is not a valid Base-64 string.");
  // Padding makes even an empty text one full block, so valid data is never empty and its length
  // is a multiple of 8.
  if (bytes->empty() || bytes->size() % 8 != 0) throw std::runtime_error("Length of the data to decrypt is invalid.");
  auto text = Utf16LeToUtf8(RunTripleDes(*bytes, keyText, false));
  // A wrong key can by chance produce acceptable padding; this check may still catch the result.
  if (!text) throw std::runtime_error("The plaintext is not valid UTF-16.");
  return *text;
}

}  // namespace

// Failures come back as ordinary text: kWrongInput followed by the reason. Callers have to look
// for that prefix to tell them from a result. A missing key takes the same path.
std::string EncryptWithTripleDes(std::string_view strToEncrypt, const std::optional<std::string>& strKey) {
  try {
    if (!strKey) throw std::runtime_error("Value cannot be null. (Parameter 'key')");
    return Encrypt(strToEncrypt, *strKey);
  } catch (const std::exception& error) {
    return std::string(kWrongInput) + error.what();
  }
}

std::string DecryptWithTripleDes(std::string_view strEncrypted, const std::optional<std::string>& strKey) {
  try {
    if (!strKey) throw std::runtime_error("Value cannot be null. (Parameter 'key')");
    return Decrypt(strEncrypted, *strKey);
  } catch (const std::exception& error) {
    return std::string(kWrongInput) + error.what();
  }
}

// For callers that need failure kept apart from text: nullopt replaces the message, and the reason
// is dropped. An empty string here is a real result, the decrypted empty text.
std::optional<std::string> TryDecryptWithTripleDes(std::string_view strEncrypted, std::string_view strKey) {
  try {
    return Decrypt(strEncrypted, strKey);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace EncryptionHelpers

}  // namespace tarvix
