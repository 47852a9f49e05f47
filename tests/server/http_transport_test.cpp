// The HTTP layer against clients that are slow, oversized or in a hurry: limits hold while a
// request is still arriving, and slow connections cost the other clients nothing.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "tests/server/game_fixture.h"

namespace tarvix::testing {
namespace {

// A client speaking raw bytes over TCP to the loopback server.
class RawClient {
 public:
  explicit RawClient(int port, int sendBuffer = 0) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    if (sendBuffer > 0) setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() {
    if (fd_ >= 0) close(fd_);
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }
  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
  }
  bool Readable(int milliseconds) {
    pollfd wait{fd_, POLLIN, 0};
    return poll(&wait, 1, milliseconds) == 1;
  }
  // The server has neither answered nor closed.
  bool StillOpen() {
    char byte;
    return recv(fd_, &byte, 1, MSG_DONTWAIT | MSG_PEEK) < 0 && errno == EAGAIN;
  }
  // Reads until `count` whole answers (headers and Content-Length bodies) have come, or the
  // connection ends; returns their statuses.
  std::vector<int> Statuses(size_t count) {
    std::vector<int> statuses;
    while (statuses.size() < count) {
      const size_t end = received_.find("\r\n\r\n");
      if (end == std::string::npos) {
        if (!Fill()) break;
        continue;
      }
      const std::string head = received_.substr(0, end);
      size_t length = 0;
      if (const size_t at = head.find("Content-Length: "); at != std::string::npos) length = std::stoul(head.substr(at + 16));
      if (received_.size() < end + 4 + length) {
        if (!Fill()) break;
        continue;
      }
      statuses.push_back(std::stoi(head.substr(9, 3)));
      received_.erase(0, end + 4 + length);
    }
    return statuses;
  }

 private:
  bool Fill() {
    if (!Readable(5000)) return false;
    char buffer[65536];
    const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    received_.append(buffer, static_cast<size_t>(got));
    return true;
  }

  int fd_;
  bool connected_ = false;
  std::string received_;
};

// Every slow client holds a descriptor in the test and one in the server.
void AllowManyDescriptors() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

using HttpTransportTest = GameTest;

TEST_F(HttpTransportTest, OversizedRequestsAreRefusedWhileArriving) {
  const std::string post = "POST /Tarvix/api/Data/GetInitialData HTTP/1.1\r\nHost: t\r\n";
  const std::string block(64 * 1024, 'a');
  struct Case {
    const char* name;
    std::string head;   // sent first
    std::string piece;  // then sent again and again until the server answers
    int status;
  };
  const Case cases[] = {
      {"declared 60 MB body", post + "Content-Length: 60000000\r\n\r\n", block, 413},
      {"chunked 60 MB body", post + "Transfer-Encoding: chunked\r\n\r\n", "10000\r\n" + block + "\r\n", 413},
      {"1 MB of headers", post, "X-Pad: " + block + "\r\n", 431},
  };
  for (const Case& c : cases) {
    RawClient client(server.port(), 64 * 1024);  // a small send buffer keeps what is in flight small
    ASSERT_TRUE(client.Send(c.head)) << c.name;
    size_t sent = c.head.size();
    // Each piece waits a moment for the refusal: what counts is how much the server reads, and a
    // client racing ahead would only fill the socket buffers while a busy machine delays it.
    while (sent < 60'000'000 && !client.Readable(20) && client.Send(c.piece)) sent += c.piece.size();
    EXPECT_EQ(client.Statuses(1), std::vector<int>{c.status}) << c.name;
    EXPECT_LT(sent, 2'000'000u) << c.name;
  }
  SignUpGuest();
  EXPECT_EQ(InitialData().Message, "Successful");  // the server is none the worse
}

TEST(RequestLogTest, OneJsonLineARequestWithItsPathAndCodesButNothingOfTheBody) {
  engine::TemporaryFolder folder;
  ::testing::internal::CaptureStderr();
  {
    LoopbackServer server(folder, {.logRequests = true});
    RawClient client(server.port());
    const std::string body = R"({"UserToken":"secret-token-7","Version":1.0})";
    ASSERT_TRUE(client.Send("POST /Tarvix/api/Data/GetInitialData HTTP/1.1\r\nHost: t\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\n\r\n" + body));
    ASSERT_TRUE(client.Send("GET /Tarvix/\xff\xfe" "x HTTP/1.1\r\nHost: t\r\n\r\n"));  // not UTF-8
    EXPECT_EQ(client.Statuses(2), (std::vector<int>{200, 404}));
  }  // the server's stop writes what its log still holds
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find("secret-token-7"), std::string::npos) << log;
  std::vector<engine::Json> lines;
  std::istringstream text(log);
  for (std::string line; std::getline(text, line);)
    if (line.starts_with("{")) lines.push_back(engine::Json::parse(line));  // throws on a line that is not JSON
  ASSERT_EQ(lines.size(), 2u) << log;
  for (const engine::Json& line : lines) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : line.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ts", "method", "path", "status", "message", "ms", "remote"}));
    EXPECT_EQ(line["remote"], "127.0.0.1");
    EXPECT_GE(line["ms"].get<double>(), 0);
  }
  EXPECT_EQ(lines[0]["path"], "/Tarvix/api/Data/GetInitialData");
  EXPECT_EQ(lines[0]["status"], 200);
  EXPECT_EQ(lines[0]["message"], "UserNotFound");
  EXPECT_EQ(lines[1]["method"], "GET");
  EXPECT_EQ(lines[1]["path"], "/Tarvix/\uFFFD\uFFFDx");
  EXPECT_EQ(lines[1]["status"], 404);
}

TEST_F(HttpTransportTest, PipelinedRequestsAnswerInOrderOnOneConnection) {
  const std::string body = "{}";
  const std::string request = "POST /Tarvix/api/Data/GetInitialData HTTP/1.1\r\nHost: t\r\nContent-Length: 2\r\n\r\n" + body;
  RawClient client(server.port());
  ASSERT_TRUE(client.Send(request + "GET /health HTTP/1.1\r\nHost: t\r\n\r\n" + "GET /nothing HTTP/1.1\r\nHost: t\r\n\r\n"));
  EXPECT_EQ(client.Statuses(3), (std::vector<int>{200, 200, 404}));
  ASSERT_TRUE(client.Send(request));  // still kept alive
  EXPECT_EQ(client.Statuses(1), std::vector<int>{200});
  ASSERT_TRUE(client.Send("GET /health HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n"));
  EXPECT_EQ(client.Statuses(1), std::vector<int>{200});
  EXPECT_TRUE(client.Statuses(1).empty());  // closed as asked
}

struct SlowCase {
  const char* name;
  bool https;
  std::string opening;  // what each slow client sends at once
  bool trickle;         // then a byte every second
};

class SlowClientsTest : public GameTest, public ::testing::WithParamInterface<SlowCase> {
 protected:
  SlowClientsTest() : GameTest(ServerSetup{.https = GetParam().https}) {}
};

TEST_P(SlowClientsTest, AThousandSlowConnectionsLeaveTheOthersServed) {
  AllowManyDescriptors();
  const SlowCase& slow = GetParam();
  std::vector<std::unique_ptr<RawClient>> slowClients;
  for (int i = 0; i < 1000; ++i) {
    slowClients.push_back(std::make_unique<RawClient>(server.port()));
    ASSERT_TRUE(slowClients.back()->connected());
    ASSERT_TRUE(slowClients.back()->Send(slow.opening));
  }
  std::atomic<bool> done{false};
  std::thread trickler([&] {
    while (slow.trickle && !done) {
      for (auto& client : slowClients) client->Send("X");
      for (int i = 0; i < 10 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });

  if (slow.https) RequestManager::trustedCaFile() = server.caFile();
  const std::string token = SignUpGuest().UserToken;
  GetInitialDataInput input;
  input.UserToken = token;
  input.ClientCode = "install-1";
  const std::string body = engine::Json(input).dump();
  std::atomic<int> answered{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < 100; ++i)
    clients.emplace_back([&] {
      for (int request = 0; request < 3; ++request) {
        engine::HttpRequest http;
        http.url = server.base() + "/api/Data/GetInitialData";
        http.body = body;
        http.timeoutSeconds = 5;
        http.caFile = slow.https ? server.caFile() : "";
        const auto response = engine::PostBlocking(http);
        if (response && response->status == 200 && response->body.find("\"Successful\"") != std::string::npos) ++answered;
      }
    });
  for (auto& client : clients) client.join();
  engine::HttpRequest health;
  health.url = server.root() + "/health";
  health.caFile = slow.https ? server.caFile() : "";
  const auto healthy = engine::GetBlocking(health);
  done = true;
  trickler.join();
  RequestManager::trustedCaFile().clear();

  EXPECT_EQ(answered, 300);
  ASSERT_TRUE(healthy);
  EXPECT_EQ(healthy->status, 200);
  int stillWaiting = 0;
  for (auto& client : slowClients) stillWaiting += client->StillOpen();
  EXPECT_EQ(stillWaiting, 1000) << "the slow clients were let go before their deadline";
}

INSTANTIATE_TEST_SUITE_P(
    Transport, SlowClientsTest,
    ::testing::Values(SlowCase{"trickled_headers", false, "POST /Tarvix/api/Data/GetInitialData HTTP/1.1\r\n", true},
                      SlowCase{"unfinished_tls_handshake", true, std::string("\x16\x03\x01\x02\x00", 5), false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tarvix::testing
