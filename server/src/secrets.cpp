/*
 * Wraps libsodium for password hashes, token digests and random values. InitialiseSecrets has to
 * succeed before the rest is used; tokens, match keys and digests all leave as hex text through
 * Hex.
 */
#include "server/src/secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace tarvix::server {
namespace {

std::string Hex(const unsigned char* bytes, size_t size) {
  // sodium_bin2hex also writes a closing null, hence the extra character that is popped again: 32
  // bytes need 65 characters and return 64.
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

std::string RandomHex(size_t bytes) {
  // Bounds `bytes` at 64; the callers ask for 32 and 16.
  unsigned char buffer[64];
  randombytes_buf(buffer, bytes);
  return Hex(buffer, bytes);
}

}  // namespace

void InitialiseSecrets() {
  // A repeated call returns 1, not an error, so only negative values count as failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
}

std::string HashPassword(std::string_view password) {
  char hash[crypto_pwhash_STRBYTES];
#ifdef TARVIX_FUZZING
  // The fuzzer explores what reaches the hash, not the hash's cost.
  constexpr auto kOps = crypto_pwhash_OPSLIMIT_MIN;
  constexpr auto kMemory = crypto_pwhash_MEMLIMIT_MIN;
#else
  // Interactive limits: a login stays well under a tenth of a second.
  constexpr auto kOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
  constexpr auto kMemory = crypto_pwhash_MEMLIMIT_INTERACTIVE;
#endif
  if (crypto_pwhash_str(hash, password.data(), password.size(), kOps, kMemory) != 0)
    throw std::runtime_error("out of memory while hashing a password");
  return hash;
}

bool VerifyPassword(std::string_view password, const std::string& hash) {
  // Salt and cost are read from the hash itself, so hashes made under other limits still verify.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewToken() { return RandomHex(32); }

std::string TokenDigest(std::string_view token) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  // No salt is mixed in: the same token always gives the same digest, so a digest can be compared
  // or looked up directly.
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.data()), token.size());
  return Hex(digest, sizeof digest);
}

std::string NewMatchKey() { return RandomHex(16); }

std::string NewReferralCode() {
  // 32 characters, without I, O, 0 and 1, so eight draws give 32^8, about 1.1 trillion, codes; a
  // repeat is possible and is not checked here.
  static constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code;
  for (int i = 0; i < 8; ++i) code += kAlphabet[randombytes_uniform(static_cast<uint32_t>(kAlphabet.size()))];
  return code;
}

uint32_t RandomBelow(uint32_t bound) { return randombytes_uniform(bound); }

}  // namespace tarvix::server
