// The whole server assembled from its options: store, settings, levels, routes and HTTP.
#pragma once

#include <functional>
#include <memory>

#include "server/src/connection_pool.h"
#include "server/src/http_server.h"
#include "server/src/options.h"
#include "server/src/store.h"

namespace tarvix::server {

// Opens the database named by `database` ("sqlite:PATH" or PostgreSQL) and brings its schema up
// to date. Throws SqlError or std::invalid_argument.
std::unique_ptr<ConnectionPool> OpenDatabase(const std::string& database, size_t connections);

// Adds the options' presents (when the store has none) and redeem codes to the store.
void SeedStore(Store& store, const ServerOptions& options);

class GameServer {
 public:
  // `now` gives Unix seconds; tests pass a clock they move.
  explicit GameServer(const ServerOptions& options, std::function<double()> now = {});
  ~GameServer();

  int Bind();    // the port
  void Serve();  // until Stop()
  void Stop();
  Store& store();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

double SystemNow();

}  // namespace tarvix::server
