// Request bodies read as the ordered parser reads them, without its cost on objects with many
// keys.
#include <gtest/gtest.h>

#include "engine/util/temporary_folder.h"
#include "server/src/request_json.h"
#include "server/src/router_core.h"

namespace tarvix::testing {
namespace {

using server::ParseRequestJson;

// Holds ParseRequestJson against the ordered parser by comparing dumps, which shows key order as
// well as values, and then sends huge bodies through the router. With a repeated key, {"k": 1,
// "j": 2, "k": 3} must come out as {"k":3,"j":2}.
TEST(RequestJson, ReadsAsTheOrderedParserDoes) {
  const std::string cases[] = {
      R"({"b": 1, "a": [true, null, 2.5, -3, "x"], "c": {"d": {}, "e": []}})",
      R"({"k": 1, "j": 2, "k": 3})",  // a repeated key keeps its first place and its last value
      R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"a":10,"j":{"x":1,"x":2}})",
      R"([[[]], {"\u00e9": "\ud83d\ude00"}])",
      R"("text")",
  };
  for (const std::string& text : cases) EXPECT_EQ(ParseRequestJson(text).dump(), engine::Json::parse(text).dump()) << text;
  // Broken input must throw the library's own exception type. The cases include an empty body,
  // text after the end and a byte that is not UTF-8.
  for (const char* broken : {"{{{", "", "{\"a\":1,}", "[1] 2", "{\"a\": \"\xff\"}"})
    EXPECT_THROW(ParseRequestJson(broken), engine::Json::exception) << broken;
}

TEST(RequestJson, ARecordWithAHundredThousandKeysIsAnsweredNotStalled) {
  engine::TemporaryFolder folder;
  server::RouterCore core(server::CoreSetup{.database = "sqlite:" + (folder.Path() / "keys.sqlite3").string(),
                                            .levelsFile = TARVIX_TEST_DATA_DIR "/online-levels.json"});
  std::string body = "{";
  for (int i = 0; i < 100'000; ++i) body += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // LastCoins stands behind all the other keys, so the two different answers show that the body
  // was read to its end: a wrong type there gives InvalidData, a right one gets as far as the
  // missing user.
  const std::string wrongType = body + "\"LastCoins\":\"many\"}";
  const std::string noToken = body + "\"LastCoins\":5}";
  EXPECT_EQ(core.router->Dispatch("POST", "/Tarvix/api/Data/GetInitialData", wrongType).message, "InvalidData");
  EXPECT_EQ(core.router->Dispatch("POST", "/Tarvix/api/Data/GetInitialData", noToken).message, "UserNotFound");
}

}  // namespace
}  // namespace tarvix::testing
