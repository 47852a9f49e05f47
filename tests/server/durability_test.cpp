// The program killed with SIGKILL, or stopped with SIGTERM, in the middle of a stream of matches
// loses nothing it had acknowledged; stopped, it answers what it took and takes nothing new.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "WebService_Scripts/Models/EncryptionHelpers.h"
#include "WebService_Scripts/Models/Input/AccountInputs.h"
#include "WebService_Scripts/Models/Input/OnlineInputs.h"
#include "WebService_Scripts/Models/Result/AccountResults.h"
#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "engine/net/http_client.h"
#include "engine/util/temporary_folder.h"
#include "server/src/game_server.h"
#include "server/src/secrets.h"

// POSIX has the program declare this itself; it is handed to posix_spawn so that the child gets
// the test's environment.
extern char** environ;

namespace tarvix::testing {
namespace {

// tarvix-server as a child process on a free loopback port.
class ServerProcess {
 public:
  // Port 0 lets the system pick a free port, so the address is known only from the line the server
  // prints. The constructor reads that line through a pipe and so returns once the server is
  // listening.
  explicit ServerProcess(const std::string& dataDir, std::vector<std::string> extraArgs = {}) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe; the read end stays with the
    // test.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string levels = std::string(TARVIX_TEST_DATA_DIR) + "/online-levels.json";
    // Matches of no length whose records may come at once, so that they stream.
    const std::string config = dataDir + "-config.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the child starts.
    std::ofstream(config) << R"({"game": {"OnlineConfig": {"GameTime": 0}, "RecordSlack": 30}})";
    std::vector<std::string> args = {TARVIX_SERVER_BINARY, "--listen", "127.0.0.1:0", "--plain-http", "--log", "false",
                                     "--data-dir", dataDir, "--levels", levels, "--config", config};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // These pointers lead into the strings of args, which must not change from here until the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The test must drop its own copy of the write end. Otherwise a child that died before
    // printing its line would leave the read below waiting forever instead of meeting the end of
    // the pipe.
    close(out[1]);
    // "tarvix-server listening on http://127.0.0.1:PORT/Tarvix"
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    const size_t at = line.find("http://");
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) base_ = line.substr(at);
    if (const size_t colon = base_.rfind(':'); colon != std::string::npos) port_ = std::atoi(base_.c_str() + colon + 1);
  }
  // Stops a server that a failed assertion left running; after an earlier Kill or Wait it does
  // nothing.
  ~ServerProcess() { Kill(SIGTERM); }

  void Signal(int signal) {
    // Once the child is reaped pid_ is 0, and kill with 0 would signal the test's own process
    // group.
    if (pid_ > 0) kill(pid_, signal);
  }
  // The wait status.
  int Kill(int signal) {
    Signal(signal);
    return Wait();
  }
  int Wait() {
    if (pid_ <= 0) return 0;
    int status = 0;
    waitpid(pid_, &status, 0);
    // The system may reuse the number of a reaped process, so it is forgotten here. A further call
    // returns 0 at once.
    pid_ = 0;
    return status;
  }
  const std::string& base() const { return base_; }
  int port() const { return port_; }

 private:
  pid_t pid_ = 0;
  std::string base_;
  int port_ = 0;
};

// A fresh TCP connection to the loopback port is taken (not refused).
bool Connects(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The kernel completes a connection as soon as it enters the listening queue, so success shows
  // that the port is open, not that a request would be answered.
  const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

std::optional<engine::Json> Post(const std::string& url, const engine::Json& body) {
  engine::HttpRequest request;
  request.url = url;
  request.body = body.dump();
  request.headers = {{"Content-Type", "application/json"}};
  request.timeoutSeconds = 5;
  const auto response = engine::PostBlocking(request);
  // A dead server, a timeout and an unsuccessful status look the same to the caller: nothing.
  if (!response || !response->IsSuccess()) return std::nullopt;
  return engine::Json::parse(response->body);
}

// Shared by the player's thread and the test. The mutex guards the fields while the player runs;
// after the join the test reads them without it.
struct Acknowledged {
  std::mutex mutex;
  std::condition_variable grew;
  std::vector<std::string> keys;
  int lastCoins = 0;
  int cookies = 0;
  bool stopped = false;  // the player met a refusal or a dead server
  std::string refusal;   // the message of a refusal
};

// Plays match after match until the server stops answering.
void PlayMatches(const std::string& base, const std::string& token, Acknowledged& acked) {
  // The coins rise by one with each match, so the value in the store shows how far the player got.
  for (int coins = 1000;; ++coins) {
    GetOpponentInput ask;
    ask.UserToken = token;
    ask.LastCoins = coins;
    const auto opponent = Post(base + "/api/Online/GetOpponent", ask);
    if (!opponent) return;
    const auto match = opponent->get<GetOpponentResult>();
    OnlineData data;
    // One correct answer to the first level, in no time, is the whole record of the match.
    data.UserLogs.push_back({match.Levels.at(0).DummyAnswers.at(0), "0.00", true, match.Levels.at(0).LevelId});
    SendOnlineDataInput send;
    send.UserToken = token;
    // The record is encrypted under the match's own key, which is also the key the store finds the
    // match by.
    send.Data = EncryptionHelpers::EncryptWithTripleDes(engine::Json(data).dump(), match.Key);
    const auto answer = Post(base + "/api/Online/SendOnlineData", send);
    // The server may have stored this match before it died. Without an answer it is not counted,
    // which is why the test allows for one more than was acknowledged.
    if (!answer) return;
    const auto result = answer->get<SendOnlineDataResult>();
    if (result.HasError) {
      std::lock_guard lock(acked.mutex);
      acked.refusal = result.Message;
      return;
    }
    // A match is noted only once its answer has arrived, since the test holds the server to just
    // those.
    std::lock_guard lock(acked.mutex);
    acked.keys.push_back(match.Key);
    acked.lastCoins = coins;
    acked.cookies += result.CookiePrize;
    acked.grew.notify_all();
  }
}

// Sets stopped when PlayMatches returns, with or without a refusal. Otherwise a player that ended
// before its twentieth match would leave the test waiting forever.
void PlayUntilKilled(const std::string& base, const std::string& token, Acknowledged& acked) {
  PlayMatches(base, token, acked);
  std::lock_guard lock(acked.mutex);
  acked.stopped = true;
  acked.grew.notify_all();
}

class Durability : public ::testing::TestWithParam<int> {};

// Runs once for each signal. SIGKILL ends the process but not the operating system, so this covers
// the loss of the program, not of power.
TEST_P(Durability, AcknowledgedMatchesSurvive) {
  const int signal = GetParam();
  engine::TemporaryFolder folder;
  const std::string dataDir = (folder.Path() / "server").string();
  Acknowledged acked;
  std::string token;
  {
    ServerProcess server(dataDir);
    const auto registered = Post(server.base() + "/api/Account/Register",
                                 RegisterInput{"durable", "secret1", 1.0, "install"});
    ASSERT_TRUE(registered);
    token = registered->get<RegisterResult>().UserToken;
    std::thread player(PlayUntilKilled, server.base(), token, std::ref(acked));
    {
      std::unique_lock lock(acked.mutex);
      // Twenty matches put the signal well into the stream; the second condition ends the wait if
      // the player stopped early.
      acked.grew.wait(lock, [&] { return acked.keys.size() >= 20 || acked.stopped; });
    }
    // The signal must come before the join, because the player goes on until the server stops
    // answering.
    const int status = server.Kill(signal);  // in the middle of the stream
    player.join();
    // SIGKILL cannot be caught, so an exit with status 0 is asked of SIGTERM alone.
    if (signal == SIGTERM) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not a clean stop: " << status;
    }
    ASSERT_TRUE(acked.refusal.empty()) << "the server refused a match before it was killed: " << acked.refusal;
  }
  ServerProcess restarted(dataDir);
  const auto login = Post(restarted.base() + "/api/Account/Login", LoginInput{"durable", "secret1", 1.0, "install"});
  ASSERT_TRUE(login);
  const auto account = login->get<LoginResult>();
  // The player sends one match at a time, so at most one can be stored but unanswered. If the
  // acknowledged prizes add up to 600, the balance must lie between 600 and 630.
  EXPECT_GE(account.Cookie, acked.cookies);  // a match finished but unanswered may add to it
  EXPECT_LE(account.Cookie, acked.cookies + 30);
  // The coins already travel with the request for an opponent, so the store may hold a later value
  // than the last acknowledged match.
  EXPECT_GE(account.LastCoin, acked.lastCoins);
  // The server is stopped before the test opens its database file directly.
  restarted.Kill(SIGTERM);

  auto pool = server::OpenDatabase("sqlite:" + dataDir + "/tarvix.sqlite3", 1);
  server::Store store(*pool);
  for (const std::string& key : acked.keys) {
    const auto match = store.FindMatch(key);
    ASSERT_TRUE(match) << key;
    EXPECT_TRUE(match->finished) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, Durability, ::testing::Values(SIGKILL, SIGTERM),
                         [](const auto& test) { return test.param == SIGKILL ? std::string("kill") : std::string("term"); });

// Sign-ups queue on a single hashing thread, so when the first is answered the others are in
// flight; SIGTERM then closes the door at once and still answers every one of them.
TEST(Stop, AnswersRequestsInFlightAndRefusesNewConnections) {
  engine::TemporaryFolder folder;
  ServerProcess server((folder.Path() / "server").string(), {"--hash-threads", "1"});
  // Shows that Connects succeeds while the server runs; without this a later refusal would prove
  // nothing.
  ASSERT_TRUE(Connects(server.port()));
  constexpr int kSignUps = 12;
  std::mutex mutex;
  std::condition_variable answered;
  std::vector<std::string> messages;
  std::vector<std::thread> players;
  for (int i = 0; i < kSignUps; ++i)
    players.emplace_back([&, i] {
      engine::HttpRequest request;
      request.url = server.base() + "/api/Account/Register";
      request.body = engine::Json(RegisterInput{"player" + std::to_string(i), "secret1", 1.0, "install"}).dump();
      // With one hashing thread the last sign-up waits for the eleven before it, so it needs more
      // time than a single request.
      request.timeoutSeconds = 30;
      const auto response = engine::PostBlocking(request);
      std::lock_guard lock(mutex);
      messages.push_back(response && response->IsSuccess() ? engine::Json::parse(response->body).value("Message", "")
                                                           : "no answer");
      answered.notify_all();
    });
  {
    std::unique_lock lock(mutex);
    answered.wait(lock, [&] { return !messages.empty(); });
  }
  server.Signal(SIGTERM);
  bool refused = false;
  // The signal takes effect a moment after it is sent, so the port is tried up to 200 times, 5 ms
  // apart, about a second in all.
  for (int attempt = 0; attempt < 200 && !refused; ++attempt) {
    refused = !Connects(server.port());
    if (!refused) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  size_t answeredWhenRefused = 0;
  {
    std::lock_guard lock(mutex);
    // Counted at the moment of refusal, before the joins. A count of 12 would mean that the port
    // closed only after the last answer.
    answeredWhenRefused = messages.size();
  }
  for (auto& player : players) player.join();
  const int status = server.Wait();

  EXPECT_TRUE(refused) << "new connections were still taken after SIGTERM";
  EXPECT_LT(answeredWhenRefused, static_cast<size_t>(kSignUps)) << "the door closed only after the work ran out";
  // The messages stand in the order they arrived, which does not matter because the twelve must be
  // alike. A dropped request would appear as "no answer".
  EXPECT_EQ(messages, std::vector<std::string>(kSignUps, "Successful"));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not a clean stop: " << status;
}

}  // namespace
}  // namespace tarvix::testing
