// The request layer: the table, the envelope it adds, its callbacks and its failures.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <iterator>

#include "WebService_Scripts/Models/Input/AccountInputs.h"
#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "engine/storage/preferences.h"
#include "engine/util/device.h"
#include "tests/server/loopback_server.h"

namespace tarvix::testing {
namespace {

// The order of the members matters: client and server are both built on folder, so it must be
// constructed before them and destroyed after them.
class RequestManagerTest : public ::testing::Test {
 protected:
  engine::TemporaryFolder folder;
  Client client{folder};
  LoopbackServer server{folder};
};

TEST_F(RequestManagerTest, TableFollowsTheOperationsInOrder) {
  const auto table = WebServiceRepository::TableFor("https://h/Tarvix");
  ASSERT_EQ(table.size(), 10u);
  // A row's position equals its enum value. Tests below pick rows by index, such as [2] for
  // Register, so reordering the operations would send their inputs to another address.
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].webServiceName, static_cast<WebServiceName>(i));
  EXPECT_EQ(table[2].Url, "https://h/Tarvix/api/Account/Register");
  EXPECT_EQ(table[9].Url, "https://h/Tarvix/api/Online/RespinWheelOfFortune");
  const auto row = RequestManager::GetWebService(WebServiceName::SendOnlineData);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Url, WebServiceRepository::baseUrl() + "/api/Online/SendOnlineData");
}

TEST_F(RequestManagerTest, EnvelopeTakesTheStoredTokenAndTheVersion) {
  client.SetToken(std::nullopt);
  GetInitialDataInput input;
  // Both fields are filled with values that must not survive: the envelope replaces the token,
  // here with null, and the version 99.
  input.UserToken = "the sender's own";
  input.Version = 99;
  auto exchange = client.Send(server.base(), WebServiceName::GetInitialData, input);
  auto sent = engine::Json::parse(exchange.request.Body);
  EXPECT_TRUE(sent.at("UserToken").is_null()) << "before the first sign-up";
  EXPECT_EQ(sent.at("Version").dump(), engine::Json(static_cast<double>(1.0f)).dump());
  ASSERT_TRUE(exchange.response);
  // A null token still gets a proper response; the refusal is in the body and not in a missing
  // response.
  EXPECT_EQ(engine::Json::parse(exchange.response->body).at("Message"), "UserNotFound");

  client.SetToken("stored-token");
  sent = engine::Json::parse(client.Send(server.base(), WebServiceName::GetInitialData, input).request.Body);
  EXPECT_EQ(sent.at("UserToken"), "stored-token");
}

// Login is the exception to the envelope: the stored token is not added and the caller's version
// 1.5 stays. The search for a space proves compact JSON only because none of the values sent holds
// one.
TEST_F(RequestManagerTest, LoginIsSentAsFilled) {
  client.SetToken("stored-token");
  const auto exchange = client.Send(server.base(), WebServiceName::Login, LoginInput{"name", "pw", 1.5, "code"});
  const auto sent = engine::Json::parse(exchange.request.Body);
  EXPECT_FALSE(sent.contains("UserToken"));
  EXPECT_EQ(sent.at("Version"), 1.5);
  EXPECT_EQ(exchange.request.Body.find(' '), std::string::npos) << "compact JSON";
}

TEST_F(RequestManagerTest, CallbackRunsOnceOnTheMainThreadInALaterFrame) {
  int calls = 0;
  // The fresh GUID keeps the user name unique, so the registration cannot collide with an earlier
  // one.
  RegisterInput input{"User@" + engine::NewGuid(), "secret1", 1.0, "c"};
  RequestManager::SendRequest(input, WebServiceRepository::TableFor(server.base())[2],
                              [&](const WebRequest&, const std::optional<engine::HttpResponse>& response) {
                                ++calls;
                                EXPECT_TRUE(response && response->IsSuccess());
                              });
  // Once the workers are idle the exchange is over, so a count of 0 shows that the callback is
  // waiting for a frame and not for the network.
  client.runtime().workers().WaitIdle();
  EXPECT_EQ(calls, 0) << "nothing runs until the next frame";
  client.runtime().AdvanceFrames(1);
  EXPECT_EQ(calls, 1);
  // The extra frames would expose a callback that stayed queued after its first run.
  client.runtime().AdvanceFrames(3);
  EXPECT_EQ(calls, 1);
}

// A listener that accepts and never answers.
class SilentServer {
 public:
  // The port is left at 0, so the system picks a free one and getsockname reads it back. The
  // kernel completes connections for a listening socket by itself, so a client connects and then
  // waits in vain, with no accept call needed.
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 4);
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(fd_); }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/Tarvix"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST_F(RequestManagerTest, TimeOutAndRefusedConnectionGiveNoResponseOnce) {
  SilentServer silent;
  const double saved = RequestManager::timeoutSeconds();
  // timeoutSeconds() hands out a reference to a shared setting, so the old value must be put back
  // or later tests would run with 0.3 seconds.
  RequestManager::timeoutSeconds() = 0.3;  // the ten seconds of the game, shortened
  const auto timedOut = client.Send(silent.base(), WebServiceName::SendData, SendDataInput{});
  RequestManager::timeoutSeconds() = saved;
  EXPECT_EQ(timedOut.callbacks, 1);
  EXPECT_FALSE(timedOut.response);
  EXPECT_TRUE(timedOut.onMainThread);

  // This relies on nothing listening on port 1 of the loopback address; the connection is then
  // refused without waiting for the time-out.
  const auto refused = client.Send("http://127.0.0.1:1/Tarvix", WebServiceName::SendData, SendDataInput{});
  EXPECT_EQ(refused.callbacks, 1);
  EXPECT_FALSE(refused.response);
}

// The store's writer is held at the pipe standing in for its temporary file until another thread
// reads it, so a request sent without waiting for the disk gets out while the change is unwritten.
TEST_F(RequestManagerTest, WhatTheServerIsToldOfIsOnDiskBeforeTheRequestLeaves) {
  std::filesystem::create_directories(engine::DataFolder());
  const std::filesystem::path pipe = engine::DataFolder() / "preferences.json.tmp";
  // Opening a pipe for writing blocks until someone opens it for reading, and that is what holds
  // the writer. It works only while this path is the very temporary file the store writes.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::atomic<bool> sent = false;
  // Starts as true, the failing value, so the test passes only if the disk thread really saw the
  // request still held back.
  bool sentBeforeWritten = true;
  std::string written;
  std::thread disk([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // ample for a send that does not wait
    // The flag must be sampled before the pipe is opened: opening it frees the writer, and
    // SendRequest could then return and set the flag at once.
    sentBeforeWritten = sent;
    std::ifstream in(pipe);
    written.assign(std::istreambuf_iterator<char>(in), {});
  });
  engine::Preferences::Plain().SetInt("coins", 4321);  // the coins of a purchase about to be reported
  RequestManager::SendRequest(SendDataInput{}, WebServiceRepository::TableFor(server.base())[4],
                              [](const WebRequest&, const std::optional<engine::HttpResponse>&) {});
  // Reached only when SendRequest returns, so with a send that waits for the disk it is still
  // false when the other thread looks.
  sent = true;
  // The join must come before the checks, because sentBeforeWritten and written are plain
  // variables filled by that thread.
  disk.join();
  client.runtime().workers().WaitIdle();
  client.runtime().AdvanceFrames(1);
  EXPECT_FALSE(sentBeforeWritten);
  EXPECT_NE(written.find("4321"), std::string::npos) << written;
  engine::Preferences::Close();
}

TEST(RequestManagerHasError, ReadsBooleansAndTheirText) {
  struct Case { const char* json; bool error; };
  // Text counts as true in any letter case, but the number 1 does not, and a missing key means no
  // error.
  const Case cases[] = {{R"({"HasError":true})", true},   {R"({"HasError":"TRUE"})", true}, {R"({"hasError":"True"})", true},
                        {R"({"HasError":false})", false}, {R"({"HasError":"no"})", false},  {R"({})", false},
                        {R"({"HasError":1})", false}};
  for (const Case& c : cases) EXPECT_EQ(RequestManager::HasError(engine::Json::parse(c.json)), c.error) << c.json;
}

}  // namespace
}  // namespace tarvix::testing
