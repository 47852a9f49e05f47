/*
 * Keeps decoded values in memory beside the sealed text each has on disk. Construction derives the
 * key, then Load opens the stored entries and keeps those that pass; getters answer from the map
 * alone. A setter turns its value into typed text, seals it, replaces the map entry and writes the
 * whole file, all under mutex_. Seal and Open mirror each other in byte layout, key and bound
 * name, as ToPlainText and FromPlainText do in type letters, so both halves of a pair must change
 * together.
 */
#include "engine/storage/secure_preferences.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/json/record.h"
#include "engine/util/debug_log.h"

namespace engine {
namespace {

// Stored form: {"format": kFormat, "entries": {key: base64(nonce | ciphertext | tag)}}.
// The plaintext is one type letter ('b', 'i', 's') followed by the value's text; the key name is
// authenticated with it, so a value copied under another key does not open.
constexpr std::string_view kFormat = "tarvix-secure-1";
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

using Bytes = std::vector<std::uint8_t>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using Kdf = std::unique_ptr<EVP_KDF, decltype(&EVP_KDF_free)>;
using KdfContext = std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)>;

// The key setting is the HKDF input and the device id its salt, so a change in either gives
// another key and existing entries no longer open. Throws instead of returning the zero-filled
// array when derivation fails.
std::array<std::uint8_t, 32> DeriveKey(std::string_view keyMaterial, std::string_view deviceId) {
  Kdf kdf(EVP_KDF_fetch(nullptr, "HKDF", nullptr), EVP_KDF_free);
  KdfContext context(kdf ? EVP_KDF_CTX_new(kdf.get()) : nullptr, EVP_KDF_CTX_free);
  std::string info = "tarvix secure preferences";
  // The parameters hold pointers, not copies: info and both views must stay alive until
  // EVP_KDF_derive returns.
  OSSL_PARAM params[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, const_cast<char*>("SHA256"), 0),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<char*>(keyMaterial.data()), keyMaterial.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<char*>(deviceId.data()), deviceId.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, info.data(), info.size()),
      OSSL_PARAM_construct_end()};
  std::array<std::uint8_t, 32> key{};
  if (!context || EVP_KDF_derive(context.get(), key.data(), key.size(), params) != 1)
    throw std::runtime_error("the secure store's key could not be derived");
  return key;
}

std::string Base64(const Bytes& bytes) {
  // Base64 makes 4 characters of every 3 bytes or part of them: 31 bytes give 4 * (33 / 3) = 44.
  // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(length));
  return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  Bytes bytes(text.size() / 4 * 3);
  int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  // For 31 bytes stored as 44 characters ending in "==", the decoder reports 33, and taking off 2
  // restores 31. Without this the tag, which is located from the end, would be read from the wrong
  // place.
  size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;  // DecodeBlock counts padding as zeros
  bytes.resize(static_cast<size_t>(length) - padding);
  return bytes;
}

// Builds nonce, ciphertext and tag in one buffer. The nonce is drawn anew on each call because GCM
// loses its protection when a nonce repeats under one key; sealing the same value twice therefore
// gives different texts.
std::string Seal(const std::array<std::uint8_t, 32>& key, std::string_view name, std::string_view plain) {
  Bytes out(kNonceSize + plain.size() + kTagSize);
  if (RAND_bytes(out.data(), kNonceSize) != 1) throw std::runtime_error("the system random source failed");
  CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int length = 0;
  // The order is fixed by GCM: the name goes in first with no output buffer, which makes it
  // authenticated but not encrypted, then the plaintext, and the tag can be fetched only after the
  // final step.
  bool sealed = context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) == 1 &&
                EVP_EncryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(name.data()),
                                  static_cast<int>(name.size())) == 1 &&
                EVP_EncryptUpdate(context.get(), out.data() + kNonceSize, &length,
                                  reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1 &&
                EVP_EncryptFinal_ex(context.get(), out.data() + kNonceSize + length, &length) == 1 &&
                EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + kNonceSize + plain.size()) == 1;
  if (!sealed) throw std::runtime_error("a secure value could not be sealed");
  return Base64(out);
}

// Undoes Seal with the same key and name. Bad base64, a short buffer and a failed tag check all
// give nullopt, so the caller cannot tell them apart.
std::optional<std::string> Open(const std::array<std::uint8_t, 32>& key, std::string_view name, std::string_view sealed) {
  auto bytes = FromBase64(sealed);
  // The size test also keeps the unsigned subtraction below from wrapping. The shortest accepted
  // buffer is 28 bytes with an empty ciphertext; a sealed "b1" has 30, leaving a cipherSize of 2.
  if (!bytes || bytes->size() < kNonceSize + kTagSize) return std::nullopt;
  size_t cipherSize = bytes->size() - kNonceSize - kTagSize;
  std::string plain(cipherSize, '\0');
  CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int length = 0;
  // Decryption fills plain before anything is verified. The expected tag must be set before
  // EVP_DecryptFinal_ex, which makes the comparison, so plain may leave this function only when
  // the whole chain succeeds.
  bool opened = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes->data()) == 1 &&
                EVP_DecryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(name.data()),
                                  static_cast<int>(name.size())) == 1 &&
                EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                                  bytes->data() + kNonceSize, static_cast<int>(cipherSize)) == 1 &&
                EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes->data() + kNonceSize + cipherSize) == 1 &&
                EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &length) == 1;
  if (!opened) return std::nullopt;
  return plain;
}

// The letter keeps types apart after a reload: true becomes "b1", the integer 1 "i1" and the
// string "1" "s1".
template <class Value>
std::string ToPlainText(const Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return v ? "b1" : "b0";
        else if constexpr (std::is_same_v<T, int>) return "i" + std::to_string(v);
        else return "s" + v;
      },
      value);
}

// Value is the store's private variant, which code out here can reach only as a template argument.
// An unknown letter or a malformed body gives nullopt, while "s" alone is a valid empty string.
template <class Value>
std::optional<Value> FromPlainText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string_view body = text.substr(1);
  switch (text.front()) {
    case 'b':
      if (body == "0" || body == "1") return Value(body == "1");
      return std::nullopt;
    case 'i': {
      int number = 0;
      auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), number);
      // The number must fill the whole body: "i12x" stops early, and "i" or a value beyond int
      // sets an error, so all three are refused.
      if (error != std::errc{} || end != body.data() + body.size()) return std::nullopt;
      return Value(number);
    }
    case 's':
      return Value(std::string(body));
    default:
      return std::nullopt;
  }
}

// A value of another type counts as missing: asking for a bool under a key that holds the integer
// 1 gives nullopt, and the getters turn that into their default.
template <class T, class Map>
std::optional<T> Find(const Map& entries, std::string_view key) {
  auto it = entries.find(key);
  if (it == entries.end() || !std::holds_alternative<T>(it->second.value)) return std::nullopt;
  return std::get<T>(it->second.value);
}

}  // namespace

// The key has to exist before Load(), which opens entries with it. Load() takes no lock, as no
// other thread can hold the object yet. A failed derivation throws out of the constructor.
SecurePreferences::SecurePreferences(std::filesystem::path file, std::string_view keyMaterial, std::string_view deviceId)
    : file_(std::move(file), "Secure preferences"), key_(DeriveKey(keyMaterial, deviceId)) {
  if (keyMaterial.empty()) DebugLog("Secure preferences: the key setting is empty; values are sealed by the device id alone");
  Load();
}

void SecurePreferences::Load() {
  Json stored = file_.Read();
  // A missing file is the normal first run, so nothing is marked or logged.
  if (stored.is_null()) return;
  const Json* format = json_detail::FindMember(stored, "format");
  const Json* entries = json_detail::FindMember(stored, "entries");
  bool ours = format != nullptr && format->is_string() && format->get_ref<const std::string&>() == kFormat;
  if (!ours || entries == nullptr || !entries->is_object()) {
    file_.MarkUnreadable(file_.path().string() + " is unreadable; it reads as empty until the next change");
    return;
  }
  for (auto it = entries->begin(); it != entries->end(); ++it) {
    // A non-string entry, a failed Open and undecodable plaintext all end as an empty value. Such
    // an entry is skipped alone, and the rest still load.
    std::optional<std::string> plain = it.value().is_string() ? Open(key_, it.key(), it.value().get<std::string>()) : std::nullopt;
    std::optional<Value> value = plain ? FromPlainText<Value>(*plain) : std::nullopt;
    if (!value) {
      file_.MarkUnreadable("the stored value of \"" + it.key() + "\" fails its check and reads as missing");
      continue;
    }
    // The text from disk is kept as it is, so later writes put it back without sealing the value
    // again.
    entries_.emplace(it.key(), Entry{std::move(*value), it.value().get<std::string>()});
  }
}

bool SecurePreferences::GetBool(std::string_view key, bool defaultValue) const {
  std::lock_guard lock(mutex_);
  return Find<bool>(entries_, key).value_or(defaultValue);
}

int SecurePreferences::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  return Find<int>(entries_, key).value_or(defaultValue);
}

std::string SecurePreferences::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  // The string is copied while the lock is held, so the result stays valid when another thread
  // replaces the entry.
  return Find<std::string>(entries_, key).value_or(std::string(defaultValue));
}

bool SecurePreferences::SetBool(std::string_view key, bool value) { return Set(key, value); }

bool SecurePreferences::SetInt(std::string_view key, int value) { return Set(key, value); }

bool SecurePreferences::SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }

bool SecurePreferences::Set(std::string_view key, Value value) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  // Variants of different types compare unequal, so putting true over the integer 1 is a change.
  // After a failed write NeedsRewrite() is set, and setting the same value again retries the
  // write.
  if (it != entries_.end() && it->second.value == value && !file_.NeedsRewrite()) return true;  // already on disk
  // Sealing comes before the map is touched: if it throws, the old entry stands. When the write
  // fails instead, the new value stays in memory and false is returned.
  std::string sealed = Seal(key_, key, ToPlainText(value));
  entries_.insert_or_assign(std::string(key), Entry{std::move(value), std::move(sealed)});
  return WriteLocked();
}

bool SecurePreferences::DeleteAll() {
  std::lock_guard lock(mutex_);
  // Memory is emptied even when the file cannot be removed; the next Set then writes a file
  // without the old entries.
  entries_.clear();
  return file_.Delete();
}

// The caller must hold mutex_, which is not recursive and so cannot be taken again here. Every
// entry is written, but only the one just set carries new sealed text.
bool SecurePreferences::WriteLocked() {
  Json entries = Json::object();
  for (const auto& [key, entry] : entries_) entries[key] = entry.sealed;
  return file_.Write({{"format", kFormat}, {"entries", std::move(entries)}});
}

}  // namespace engine
