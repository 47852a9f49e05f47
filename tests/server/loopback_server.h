// The real server on a loopback port with a fresh SQLite file, and a client that speaks to it
// through the game's own request layer, the callbacks running on the test's runtime.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "Helper_Scripts/PlayerExtra.h"
#include "WebService_Scripts/WebServices/RequestManager.h"
#include "engine/audio/audio_backend.h"  // completes the runtime options
#include "engine/runtime/runtime.h"
#include "engine/util/data_folder.h"
#include "engine/util/temporary_folder.h"
#include "server/src/game_server.h"

namespace tarvix::testing {

struct ServerSetup {
  std::string database;       // empty: a fresh SQLite file in the folder
  bool https = false;
  engine::Json game = engine::Json::object();
  engine::Json redeemCodes = engine::Json::array();
  std::string webRoot;        // a folder served as the browser edition
  std::string trustedProxies; // --trusted-proxies
  bool logRequests = false;   // --log: the request log on stderr
};

class LoopbackServer {
 public:
  explicit LoopbackServer(const engine::TemporaryFolder& folder, ServerSetup setup = {}) {
    server::ServerOptions options;
    options.listen = "127.0.0.1:0";
    options.dataDir = (folder.Path() / "server").string();
    options.database = setup.database;
    options.plainHttp = !setup.https;
    // From the source tree, not __FILE__: the build may name sources relative to its own folder.
    options.levels = (std::filesystem::path(TARVIX_CONTENT_DIR).parent_path() / "tests/server/data/online-levels.json").string();
    options.threads = 4;
    options.logRequests = setup.logRequests;
    options.game = setup.game;
    options.redeemCodes = setup.redeemCodes;
    options.webRoot = setup.webRoot;
    options.trustedProxies = setup.trustedProxies;
    server_ = std::make_unique<server::GameServer>(options, [this] { return now.load(); });
    port_ = server_->Bind();
    base_ = std::string(setup.https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/Tarvix";
    caFile_ = options.dataDir + "/tls-cert.pem";
    thread_ = std::thread([this] { server_->Serve(); });
  }
  ~LoopbackServer() {
    server_->Stop();
    thread_.join();
  }

  std::atomic<double> now{1'800'000'000.0};  // the server's clock, moved by the tests
  const std::string& base() const { return base_; }
  int port() const { return port_; }
  std::string root() const { return base_.substr(0, base_.size() - std::string("/Tarvix").size()); }
  const std::string& caFile() const { return caFile_; }
  server::Store& store() { return server_->store(); }

 private:
  std::unique_ptr<server::GameServer> server_;
  int port_ = 0;
  std::string base_, caFile_;
  std::thread thread_;
};

// The player's side: a runtime for the callbacks and the player extra record for the token.
class Client {
 public:
  explicit Client(const engine::TemporaryFolder& folder) { engine::SetDataFolder(folder.Path() / "client"); }
  ~Client() { engine::SetDataFolder({}); }

  void SetToken(std::optional<std::string> token) {
    PlayerExtra extra = PlayerExtra::Load();
    extra.UserToken = std::move(token);
    extra.Save();
  }

  struct Exchange {
    WebRequest request;
    std::optional<engine::HttpResponse> response;
    int callbacks = 0;
    bool onMainThread = false;
  };

  // Sends through the request layer and runs frames until the callback has come.
  template <class Input>
  Exchange Send(const std::string& base, WebServiceName operation, const Input& input) {
    Exchange exchange;
    const auto table = WebServiceRepository::TableFor(base);
    const auto mainThread = std::this_thread::get_id();
    RequestManager::SendRequest(input, table.at(static_cast<size_t>(operation)),
                                [&](const WebRequest& request, const std::optional<engine::HttpResponse>& response) {
                                  exchange.request = request;
                                  exchange.response = response;
                                  exchange.onMainThread = std::this_thread::get_id() == mainThread;
                                  ++exchange.callbacks;
                                });
    runtime_.workers().WaitIdle();
    runtime_.AdvanceFrames(1);
    return exchange;
  }

  // The answer parsed into its record; fails the test unless the exchange gave a 2xx JSON
  // object carrying both envelope members, the second never empty.
  template <class Result, class Input>
  Result Call(const std::string& base, WebServiceName operation, const Input& input) {
    const Exchange exchange = Send(base, operation, input);
    EXPECT_TRUE(exchange.response && exchange.response->IsSuccess());
    if (!exchange.response) return {};
    const auto json = engine::Json::parse(exchange.response->body);
    EXPECT_TRUE(json.contains("HasError") && json.contains("Message")) << exchange.response->body;
    EXPECT_FALSE(json.value("Message", "").empty());
    return json.get<Result>();
  }

  engine::Runtime& runtime() { return runtime_; }

 private:
  engine::Runtime runtime_;
};

}  // namespace tarvix::testing
