// The whole server assembled from its options: the request core and HTTP in front of it.
#pragma once

#include <functional>
#include <memory>

#include "server/src/http_server.h"
#include "server/src/options.h"
#include "server/src/router_core.h"
#include "server/src/store.h"

namespace tarvix::server {

class GameServer {
 public:
  // `now` gives Unix seconds; tests pass a clock they move.
  explicit GameServer(const ServerOptions& options, std::function<double()> now = {});
  ~GameServer();

  int Bind();    // the port
  void Serve();  // until Stop(); then finishes the requests in flight
  void Stop();   // from any thread
  Store& store();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::string publicUrl_, host_;
  bool plainHttp_ = false;
};

}  // namespace tarvix::server
