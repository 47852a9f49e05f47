// The self-signed certificate a fresh install serves with: made once, kept in the data folder.
#pragma once

#include <string>

namespace tarvix::server {

struct TlsFiles {
  std::string certificate, key;  // PEM files
};

// Creates <folder>/tls-cert.pem and <folder>/tls-key.pem (key readable by the owner only) for
// 127.0.0.1 and localhost when they do not exist yet. Throws std::runtime_error on failure.
TlsFiles EnsureSelfSignedCertificate(const std::string& folder);

}  // namespace tarvix::server
