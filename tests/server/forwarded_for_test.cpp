// Behind the operator's own proxies the per-address limits count the forwarded client; from
// anyone else X-Forwarded-For is only text the client wrote.
#include <stdexcept>

#include "server/src/client_address.h"
#include "tests/server/game_fixture.h"

namespace tarvix::testing {
namespace {

TEST(TrustedProxies, TheClientIsTheRightMostEntryNoProxyVouchesFor) {
  const auto proxies = server::TrustedProxies::Parse("10.0.0.0/8, 192.0.2.7 fd00::/8");
  struct Case { const char* peer; const char* forwardedFor; const char* client; };
  const Case cases[] = {
      {"10.1.2.3", "203.0.113.5", "203.0.113.5"},
      {"10.1.2.3", "198.51.100.1, 203.0.113.5", "203.0.113.5"},         // a forged entry to the left
      {"10.1.2.3", "203.0.113.5, 192.0.2.7", "203.0.113.5"},            // through two proxies
      {"10.1.2.3", "203.0.113.5,, 10.9.9.9 ", "203.0.113.5"},
      {"10.1.2.3", "", "10.1.2.3"},                                    // the proxy's own request
      {"10.1.2.3", "10.4.4.4", "10.4.4.4"},                            // nothing but proxies
      {"10.1.2.3", "203.0.113.5, not-an-address", "10.1.2.3"},         // garbage stops at its hop
      {"::ffff:10.1.2.3", "203.0.113.5", "203.0.113.5"},               // IPv4 on a dual-stack socket
      {"fd12::1", "2001:db8::5", "2001:db8::5"},
      {"203.0.113.9", "198.51.100.1", "203.0.113.9"},                  // an untrusted peer's header
      {"11.0.0.1", "198.51.100.1", "11.0.0.1"},                        // just outside 10.0.0.0/8
      {"192.0.2.8", "198.51.100.1", "192.0.2.8"},                      // a single address is /32
  };
  for (const Case& c : cases) EXPECT_EQ(proxies.ClientAddress(c.peer, c.forwardedFor), c.client) << c.peer << " / " << c.forwardedFor;
  EXPECT_TRUE(server::TrustedProxies::Parse("").empty());
  for (const char* bad : {"proxy.example", "10.0.0.0/33", "10.0.0.0/", "fd00::/129", "10.0.0.0/8x"})
    EXPECT_THROW(server::TrustedProxies::Parse(bad), std::invalid_argument) << bad;
}

ServerSetup TwoSignUpsAnHour(const std::string& trustedProxies) {
  ServerSetup setup;
  setup.game["SignUpsPerSource"] = 2;
  setup.trustedProxies = trustedProxies;
  return setup;
}

class ForwardedForTest : public GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  ForwardedForTest() : GameTest(TwoSignUpsAnHour(GetParam())) {}

  // A sign-up through the request layer with this header; its answer's message.
  std::string SignUpForwardedFor(const std::string& forwardedFor) {
    RegisterInput input{"User@" + engine::NewGuid(), "pass12", 1.0, "install-1"};
    engine::HttpRequest request;
    request.url = server.base() + "/api/Account/Register";
    request.body = engine::Json(input).dump();
    request.headers = {{"Content-Type", "application/json"}, {"X-Forwarded-For", forwardedFor}};
    const auto response = engine::PostBlocking(request);
    return response ? engine::Json::parse(response->body).value("Message", "") : "no answer";
  }
};

TEST_P(ForwardedForTest, OnlyATrustedPeerSplitsTheLimitByForwardedAddress) {
  const bool trusted = GetParam() == "127.0.0.1";
  EXPECT_EQ(SignUpForwardedFor("203.0.113.5"), "Successful");
  EXPECT_EQ(SignUpForwardedFor("198.51.100.1, 203.0.113.5"), "Successful");
  EXPECT_EQ(SignUpForwardedFor("203.0.113.5"), "UnSuccessful") << "a third from one address";
  EXPECT_EQ(SignUpForwardedFor("203.0.113.6"), trusted ? "Successful" : "UnSuccessful");
  EXPECT_EQ(SignUpForwardedFor("203.0.113.7"), trusted ? "Successful" : "UnSuccessful");
}

INSTANTIATE_TEST_SUITE_P(Proxies, ForwardedForTest, ::testing::Values("127.0.0.1", "10.0.0.0/8", ""),
                         [](const ::testing::TestParamInfo<std::string>& proxies) {
                           return proxies.param.empty() ? std::string("None") : proxies.index == 0 ? "Loopback" : "Elsewhere";
                         });

}  // namespace
}  // namespace tarvix::testing
