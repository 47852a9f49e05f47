/*
 * Provides a certificate and key for serving TLS on the local machine, reusing the pair in the
 * folder or creating a new one. EnsureSelfSignedCertificate generates a P-256 key, fills in and
 * signs the certificate with it, then writes both to temporary files and renames them into place.
 * Failures passed to Check throw, and the owning pointers release the OpenSSL objects and files on
 * the way out.
 */
#include "server/src/tls_certificate.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace tarvix::server {
namespace {

struct KeyFree { void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); } };
struct CertFree { void operator()(X509* c) const { X509_free(c); } };
struct ExtensionFree { void operator()(X509_EXTENSION* e) const { X509_EXTENSION_free(e); } };
struct FileClose { void operator()(FILE* f) const { std::fclose(f); } };
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertFree>;
using Extension = std::unique_ptr<X509_EXTENSION, ExtensionFree>;
using File = std::unique_ptr<FILE, FileClose>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("cannot create the TLS certificate: ") + what);
}

// The certificate is both issuer and subject in the context. The "hash" key identifier is computed
// from its public key, so X509_set_pubkey must come first. X509_add_ext stores a copy, so the
// local extension can be freed.
void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
  Check(extension && X509_add_ext(cert, extension.get(), -1) == 1, "extension");
}

// Opens for writing with the given mode from the start, so the key is never readable by others.
File OpenPrivate(const std::string& path, mode_t mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
  Check(fd >= 0, "open");
  FILE* file = ::fdopen(fd, "w");
  // Until fdopen succeeds nothing owns the descriptor, so it is closed before Check throws.
  if (!file) ::close(fd);
  Check(file != nullptr, "fdopen");
  return File(file);
}

}  // namespace

TlsFiles EnsureSelfSignedCertificate(const std::string& folder) {
  TlsFiles files{folder + "/tls-cert.pem", folder + "/tls-key.pem"};
  // One file without its partner is not enough: both are made again, since a key and certificate
  // must match.
  if (std::filesystem::exists(files.certificate) && std::filesystem::exists(files.key)) return files;
  std::filesystem::create_directories(folder);

  Key key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key");
  Certificate cert(X509_new());
  Check(cert != nullptr, "certificate");
  // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  Check(RAND_bytes(serial, sizeof serial) == 1, "serial");
  // Clearing the top bit keeps the serial positive within 16 bytes; a first byte of 0xFF becomes
  // 0x7F.
  serial[0] &= 0x7F;
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
  BN_free(number);
  // Starting an hour back tolerates clients whose clocks run slightly behind.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 10L * 365 * 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("tarvix-server local"), -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
  AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
  // Clients check the host against these names, so connecting by another address or name fails
  // verification.
  AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  AddExtension(cert.get(), NID_subject_key_identifier, "hash");
  // Signing comes last because it covers all fields set above. It returns the signature's length,
  // hence the test for more than 0.
  Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signature");

  {
    File keyFile = OpenPrivate(files.key + ".tmp", 0600);
    Check(PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "key file");
  }
  {
    File certFile = OpenPrivate(files.certificate + ".tmp", 0644);
    Check(PEM_write_X509(certFile.get(), cert.get()) == 1, "certificate file");
  }
  std::filesystem::rename(files.key + ".tmp", files.key);
  std::filesystem::rename(files.certificate + ".tmp", files.certificate);
  return files;
}

}  // namespace tarvix::server
