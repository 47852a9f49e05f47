// Passwords, tokens and codes. Passwords are kept only as argon2id hashes and tokens only as
// digests, so a copy of the database gives neither.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvix::server {

void InitialiseSecrets();  // once, before any other call; throws when libsodium cannot start

std::string HashPassword(std::string_view password);                        // argon2id, self-describing text
bool VerifyPassword(std::string_view password, const std::string& hash);  // constant time

std::string NewToken();                           // 256 random bits as hex
std::string TokenDigest(std::string_view token);  // SHA-256 hex; what the store keeps
std::string NewMatchKey();                        // 128 random bits as hex
std::string NewReferralCode();                    // 8 characters from an unambiguous alphabet
uint32_t RandomBelow(uint32_t bound);             // uniform in [0, bound), bound > 0

}  // namespace tarvix::server
