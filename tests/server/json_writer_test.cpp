// Answers written without a JSON tree read exactly as the tree would have written them.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>

#include "WebService_Scripts/Models/Result/AccountResults.h"
#include "WebService_Scripts/Models/Result/LeaderboardResults.h"
#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "server/src/json_writer.h"

namespace tarvix::testing {
namespace {

using server::WriteJsonText;

// Every class of character the escaping treats apart, with Persian text and a four-byte point.
const std::string kAwkward = "quote\" back\\ \b\f\n\r\t \x01\x1f\x7f / کلوچه‌ی نو 😀";

template <class Record>
void ExpectAsTheTreeWrites(const Record& record) {
  // The texts are compared, not parsed values, so member order, escapes and number formatting must
  // all match.
  EXPECT_EQ(WriteJsonText(record), engine::Json(record).dump());
}

TEST(JsonWriter, WritesEveryAnswerAsTheTreeDoes) {
  GetInitialDataResult initial;
  initial.Message = kAwkward;
  // The second present is left at its defaults, which also covers the separator between elements
  // and empty fields.
  initial.Presents = {{1, kAwkward, 50, "https://example.org/a.png", "", "link", "", 3}, {}};
  // The 64-bit extremes would lose digits if they passed through a double.
  initial.ReferralCoins = {{"friend", 20, std::numeric_limits<int64_t>::max()}, {"", -1, std::numeric_limits<int64_t>::min()}};
  initial.GameWord = {"کلمه", {0, 2, 3}};
  ExpectAsTheTreeWrites(initial);  // no OnlineConfig: null
  initial.OnlineConfig.emplace();
  initial.OnlineConfig->VipText = kAwkward;
  initial.OnlineConfig->GameTime = 90;
  ExpectAsTheTreeWrites(initial);

  GetOpponentResult opponent;
  opponent.Levels = engine::Json::parse(std::ifstream(TARVIX_TEST_DATA_DIR "/online-levels.json")).get<std::vector<CookieLevel>>();
  opponent.OpponentLeague = 3;
  // Widened to double, 0.1f is 0.10000000149011612; a writer that formatted it as a float would
  // print 0.1 and differ.
  opponent.Lid = 0.1f;
  opponent.Seed = std::numeric_limits<uint32_t>::max();
  ExpectAsTheTreeWrites(opponent);
  // The same record again with the optional league empty, and with a number small enough for
  // exponent notation.
  opponent.OpponentLeague.reset();
  opponent.Lid = 1e-7f;
  ExpectAsTheTreeWrites(opponent);

  SendOnlineDataResult online;
  // A third has no finite decimal form, so this compares how many digits both sides print.
  online.WheelOfFortune = {2, {{1, 0, "ک", 0, 0}, {2, 2, "30", 10, 50}}, 4, 1.0 / 3, kAwkward};
  online.League = 7;
  ExpectAsTheTreeWrites(online);

  SendDataResult board;
  board.Leaderboard.TopUsersLeaderboard = {{{1, kAwkward, 900, true}, 1, 2, 3, 0, 4}, {}};
  board.VipLeaderboard.RelativeLeaderboard = {{{41, "", 0, false}}};
  ExpectAsTheTreeWrites(board);

  // Untouched records check the defaults of types that the cases above do not fill.
  ExpectAsTheTreeWrites(LoginResult{});
  ExpectAsTheTreeWrites(BuyItemResult{});
}

TEST(JsonWriter, RefusesTextThatIsNotUtf8AsTheTreeDoes) {
  // In order: a byte that never occurs in UTF-8, an overlong form of the slash, a three-byte
  // sequence cut short, and an encoded surrogate (U+D800).
  for (const char* broken : {"\xff", "\xc0\xaf", "a\xe2\x82", "\xed\xa0\x80"}) {
    BaseResult result;
    result.Message = broken;
    // The tree is checked as well, so the test would notice if the behaviour being matched
    // changed.
    EXPECT_THROW(engine::Json(result).dump(), engine::Json::exception) << broken;
    EXPECT_THROW(WriteJsonText(result), engine::Json::exception) << broken;
  }
}

}  // namespace
}  // namespace tarvix::testing
