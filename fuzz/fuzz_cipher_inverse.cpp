// The match-record cipher's inverse on any bytes: no crash, and whatever it opens, the cipher
// closes again to the same text. Any bytes as plaintext either fail cleanly or round-trip.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "WebService_Scripts/Models/EncryptionHelpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string key = "fuzz-key";
  if (auto opened = tarvix::EncryptionHelpers::TryDecryptWithTripleDes(input, key)) {
    const std::string again = tarvix::EncryptionHelpers::EncryptWithTripleDes(*opened, key);
    if (tarvix::EncryptionHelpers::TryDecryptWithTripleDes(again, key) != opened) std::abort();
  }
  const std::string closed = tarvix::EncryptionHelpers::EncryptWithTripleDes(input, key);
  if (closed.rfind(std::string(tarvix::EncryptionHelpers::kWrongInput), 0) != 0 &&
      tarvix::EncryptionHelpers::DecryptWithTripleDes(closed, key) != input)
    std::abort();
  return 0;
}
