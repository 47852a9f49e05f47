// The real server with a fresh SQLite file, listening on the loopback port that the game's own
// settings name (TARVIX_SERVER_URL). The game reads that address once per process, so every
// test's server takes the same port; a test without a server finds it closed.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/json/record.h"
#include "engine/util/temporary_folder.h"
#include "server/src/game_server.h"

namespace tarvix::testing {

// Binds `fd` to a loopback port the system picks; returns the port.
inline int BindAnyLoopbackPort(int fd) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

// A loopback port free at the moment of asking.
inline int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const int port = BindAnyLoopbackPort(fd);
  close(fd);
  return port;
}

// A loopback port held for the whole process: bound with SO_REUSEADDR and never listening, so
// the tests' servers, which bind with SO_REUSEADDR too, listen on it beside it, while no other
// process's bind to port 0 or outgoing connection can take it between them. (Freed, it was once
// taken by another test program's connection before this one's server could bind it.)
class PortReservation {
 public:
  PortReservation() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    const int yes = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    port_ = BindAnyLoopbackPort(fd_);
  }
  ~PortReservation() { close(fd_); }
  PortReservation(const PortReservation&) = delete;
  PortReservation& operator=(const PortReservation&) = delete;
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

// The game's port, named in the settings before the game first reads them.
inline int GamePort() {
  static const PortReservation reservation;
  static const int port = [] {
    setenv("TARVIX_SERVER_URL", ("http://127.0.0.1:" + std::to_string(reservation.port()) + "/Tarvix").c_str(), 1);
    return reservation.port();
  }();
  return port;
}

class GameServer {
 public:
  // `game`: settings of the game on top of the defaults ({"MinVersion": 9}); `levels`: the
  // online catalog; `database`: a store other than the folder's SQLite file; `now`: the
  // server's clock in Unix seconds, the real one by default.
  explicit GameServer(const engine::TemporaryFolder& folder, engine::Json game = engine::Json::object(),
                      std::string levels = TARVIX_CONTENT_DIR "/Levels/online-levels-fa.json", std::string database = {},
                      int port = GamePort(), std::function<double()> now = {}) {
    server::ServerOptions options;
    options.listen = "127.0.0.1:" + std::to_string(port);
    options.dataDir = (folder.Path() / "server").string();
    if (!database.empty()) options.database = std::move(database);
    options.plainHttp = true;
    options.levels = std::move(levels);
    options.threads = 2;
    options.logRequests = false;
    options.game = std::move(game);
    server_ = std::make_unique<server::GameServer>(options, std::move(now));
    server_->Bind();
    thread_ = std::thread([this] { server_->Serve(); });
  }
  ~GameServer() {
    server_->Stop();
    thread_.join();
  }

  server::Store& store() { return server_->store(); }

 private:
  std::unique_ptr<server::GameServer> server_;
  std::thread thread_;
};

}  // namespace tarvix::testing
