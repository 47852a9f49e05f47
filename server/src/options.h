// The server's options: built-in defaults, then a JSON config file, then TARVIX_SERVER_*
// environment variables, then the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace tarvix::server {

struct ServerOptions {
  std::string listen = "127.0.0.1:8443";  // host:port; port 0 takes any free port
  std::string basePath = "/Tarvix";
  std::string publicUrl;                  // scheme://host[:port] the clients reach; default: the listen address
  std::string dataDir;                    // default: $XDG_DATA_HOME/tarvix-server
  std::string database;                   // "sqlite:PATH" or a PostgreSQL connection string
  std::string tlsCert, tlsKey;            // default: a self-signed pair made in dataDir
  bool plainHttp = false;                 // loopback only; for tests and local benchmarks
  std::string levels;                     // the online levels file
  std::string webRoot;                    // a folder served as the browser edition; empty: none
  int threads = 0;                        // threads running the operations; 0: by the database
  int writeThreads = 0;                   // threads running the operations that wait on a commit; 0: by the database
  int eventThreads = 0;                   // event-loop threads; 0: half the processors, 1 to 8
  int hashThreads = 0;                    // password hashes at once; 0: one per processor
  bool logRequests = true;
  std::string trustedProxies;             // proxies whose X-Forwarded-For is believed; empty: none
  std::optional<double> minVersion;
  std::optional<bool> isEng;
  engine::Json game = engine::Json::object();       // GameSettings fields
  engine::Json presents = engine::Json::array();     // ClientPresent records seeded into an empty store
  engine::Json redeemCodes = engine::Json::array();  // {"Code", "Coins", "ExpiresAt", "MaxUses"}

  std::string Host() const;
  int Port() const;
  std::string DatabaseOrDefault() const;
};

// Reads the environment and `args` (without the program name and any "admin ..." part).
// Throws std::invalid_argument with a message for the operator on a bad option or file.
ServerOptions LoadOptions(const std::vector<std::string>& args);
unsigned Processors();  // at least 1: what the thread defaults are reckoned from
int DefaultStoreThreads(const ServerOptions& options);  // when threads is 0
int DefaultWriteThreads(const ServerOptions& options);  // when writeThreads is 0

std::string HelpText();

}  // namespace tarvix::server
