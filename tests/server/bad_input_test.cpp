// Hostile or broken requests always get a JSON envelope, never a crash or an HTML page; and the
// server speaks HTTPS with the certificate it made, trusted through the client's CA setting.
#include "tests/server/game_fixture.h"

namespace tarvix::testing {
namespace {

using BadInputTest = GameTest;

struct Raw {
  long status;
  engine::Json body;
};

// Sends one request and returns its status and parsed body, checking on the way that even a
// refusal carries the envelope's HasError; any method but POST becomes a GET.
Raw Post(const std::string& url, std::string body, const std::string& method = "POST") {
  engine::HttpRequest request;
  request.url = url;
  request.body = std::move(body);
  request.headers = {{"Content-Type", "application/json"}};
  const auto response = method == "POST" ? engine::PostBlocking(request) : engine::GetBlocking(request);
  EXPECT_TRUE(response);
  // GoogleTest's ASSERT macros need a void function, so a lost connection is recorded above and
  // returned as status 0, which matches no expected status.
  if (!response) return {0, {}};
  // Looked for before parsing, so that an answer that is not JSON is printed before parse throws.
  EXPECT_NE(response->body.find("HasError"), std::string::npos) << response->body;
  return {response->status, engine::Json::parse(response->body)};
}

TEST_F(BadInputTest, EveryFaultAnswersInJson) {
  SignUpGuest();
  const std::string initial = server.base() + "/api/Data/GetInitialData";
  struct Case { const char* name; std::string url, body; long status; };
  // In this table unreadable bodies sent to a known operation get 200 with the error inside; only
  // the size limit and the path change the HTTP status. 5.5e72 is valid JSON but too large for a
  // float or a 64-bit integer, and the 100000 brackets could exhaust the stack of a parser that
  // recursed for each level.
  const Case cases[] = {
      {"not JSON", initial, "{{{", 200},
      {"not an object", initial, "[1,2,3]", 200},
      {"wrong type", initial, R"({"UserToken": 5, "LastCoins": "many"})", 200},
      {"bad UTF-8", initial, "{\"UserToken\": \"\xff\xfe\"}", 200},
      {"number beyond any field", initial, R"({"LastCoins": 5.5e72})", 200},
      {"number deep inside", initial, R"({"Presents": [{"x": [1e300]}]})", 200},
      {"deep nesting", initial, std::string(100000, '[') + std::string(100000, ']'), 200},
      {"empty body", server.base() + "/api/Online/SendOnlineData", "", 200},
      {"huge body", initial, "{\"x\":\"" + std::string(2'000'000, 'a') + "\"}", 413},
      {"unknown path", server.base() + "/api/Nothing", "{}", 404},
      {"outside the base", server.root() + "/api/Data/GetInitialData", "{}", 404},
  };
  for (const Case& c : cases) {
    const Raw raw = Post(c.url, c.body);
    EXPECT_EQ(raw.status, c.status) << c.name;
    EXPECT_EQ(raw.body.value("HasError", false), true) << c.name;
    EXPECT_EQ(raw.body.value("Message", ""), "InvalidData") << c.name;
  }
  EXPECT_EQ(Post(initial, "", "GET").status, 405);
  // Missing fields read as defaults: no token is an unknown player, not a fault.
  EXPECT_EQ(Post(initial, "{}").body.value("Message", ""), "UserNotFound");
  EXPECT_EQ(Post(server.base() + "/api/Online/GetOpponent", "{}").body.value("Message", ""), "InvalidToken");
}

TEST_F(BadInputTest, HealthAndMetrics) {
  SignUpGuest();
  const std::string root = server.root();
  engine::HttpRequest request;
  request.url = root + "/health";
  const auto health = engine::GetBlocking(request);
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  request.url = root + "/metrics";
  const auto metrics = engine::GetBlocking(request);
  ASSERT_TRUE(metrics);
  EXPECT_NE(metrics->body.find("tarvix_requests_total{operation=\"SignUp\"} 1"), std::string::npos) << metrics->body;
  // Histogram buckets are cumulative, so +Inf holds the one request however long it took.
  EXPECT_NE(metrics->body.find("tarvix_request_seconds_bucket{operation=\"SignUp\",le=\"+Inf\"} 1"), std::string::npos);
}

class HttpsTest : public GameTest {
 protected:
  HttpsTest() : GameTest(ServerSetup{.https = true}) {}
  // The CA path is static and outlives the fixture, so it is cleared to keep it from later tests.
  ~HttpsTest() override { RequestManager::trustedCaFile().clear(); }
};

TEST_F(HttpsTest, TrustsOnlyTheConfiguredCertificate) {
  RegisterInput input{"User@" + engine::NewGuid(), "secret1", 1.0, "c"};
  RequestManager::trustedCaFile().clear();  // the system's authorities do not know it
  // A certificate that fails the check shows as no response at all, not as an HTTP status.
  EXPECT_FALSE(client.Send(server.base(), WebServiceName::SignUp, input).response);
  RequestManager::trustedCaFile() = server.caFile();
  // The same name is accepted here, which shows that the failed attempt registered nothing.
  const auto exchange = client.Send(server.base(), WebServiceName::SignUp, input);
  ASSERT_TRUE(exchange.response);
  EXPECT_EQ(engine::Json::parse(exchange.response->body).value("Message", ""), "Successful");
}

}  // namespace
}  // namespace tarvix::testing
