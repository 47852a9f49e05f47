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

// A loopback port free at the moment of asking.
inline int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

// A port free when the program starts, named in the settings before the game first reads them.
inline int GamePort() {
  static const int port = [] {
    const int chosen = FreePort();
    setenv("TARVIX_SERVER_URL", ("http://127.0.0.1:" + std::to_string(chosen) + "/Tarvix").c_str(), 1);
    return chosen;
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
