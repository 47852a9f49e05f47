// The shared records: envelope names, the version rule, time spans and reading loose answers.
#include <gtest/gtest.h>

#include "WebService_Scripts/Models/Input/AccountInputs.h"
#include "WebService_Scripts/Models/Input/DataInputs.h"
#include "WebService_Scripts/Models/MessageType.h"
#include "WebService_Scripts/Models/Result/InitialDataResults.h"
#include "WebService_Scripts/Models/Result/OnlineResults.h"
#include "WebService_Scripts/Models/TimeSpanText.h"

using namespace tarvix;

namespace {

// 1.1 has no exact binary form, so passing through a 32-bit float leaves a different double from
// 1.1 itself, and the extra digits show in the JSON. Parsing straight to double would change the
// text that is sent.
TEST(Records, VersionCarriesThe32BitRounding) {
  EXPECT_EQ(WidenedVersion("1.1"), static_cast<double>(1.1f));
  EXPECT_NE(WidenedVersion("1.1"), 1.1);
  EXPECT_EQ(engine::Json(WidenedVersion("1.1")).dump(), "1.100000023841858");
  EXPECT_EQ(WidenedVersion("not a number"), 0);
}

// An unset token is written as an explicit null, not left out, whereas LoginInput has no such key
// at all.
TEST(Records, InputsWriteTheirNamesAndANullToken) {
  GetInitialDataInput input;
  input.Version = WidenedVersion("2.5");
  const engine::Json json = input;
  EXPECT_TRUE(json.at("UserToken").is_null());
  EXPECT_EQ(json.at("Market"), "cafebazaar");
  EXPECT_EQ(json.at("Platform"), "Android");
  EXPECT_FALSE(engine::Json(LoginInput{}).contains("UserToken"));
}

TEST(Records, LooseAnswersReadWithDefaults) {
  // Keys match whatever the case of their first letter, a null GameWord reads like a missing one,
  // and the unknown key is skipped without an error.
  const auto json = engine::Json::parse(R"({"hasError":true,"message":"UserNotFound","cookies":7,"GameWord":null,"Unknown":1})");
  const auto result = json.get<GetInitialDataResult>();
  EXPECT_TRUE(result.HasError);
  EXPECT_TRUE(IsMessage(result.Message, MessageType::UserNotFound));
  EXPECT_EQ(result.Cookies, 7);
  EXPECT_TRUE(result.GameWord.Progress.empty());
  EXPECT_EQ(result.Characters, "");
  EXPECT_FALSE(result.OnlineConfig.has_value());
}

TEST(Records, MessageNamesRoundTrip) {
  // The loop relies on the values running without gaps from 0 to ExceedCount; a value placed after
  // ExceedCount would go untested.
  for (int i = 0; i <= static_cast<int>(MessageType::ExceedCount); ++i) {
    const auto type = static_cast<MessageType>(i);
    EXPECT_EQ(ParseMessageType(MessageName(type)), type);
  }
  EXPECT_FALSE(ParseMessageType("usernotfound"));
  EXPECT_FALSE(ParseMessageType(""));
}

TEST(Records, TimeSpans) {
  EXPECT_EQ(FormatTimeSpan(0), "00:00:00");
  // 93784 is 86400 + 7200 + 180 + 4: one day, two hours, three minutes and four seconds. The day
  // part appears only when there is one, as the zero case above shows.
  EXPECT_EQ(FormatTimeSpan(93784), "1.02:03:04");
  EXPECT_EQ(ParseTimeSpan("1.03:00:00"), 97200);
  // The fraction is dropped: 5 * 3600 + 20 * 60 = 19200.
  EXPECT_EQ(ParseTimeSpan("05:20:00.1234567"), 19200);
  EXPECT_EQ(ParseTimeSpan("-00:00:10"), -10);
  // A dot must set off the days, so four parts joined by colons are refused, as are 60 minutes and
  // a lone number.
  for (const char* bad : {"", "5", "1.2", "00:60:00", "aa:bb:cc", "1:2:3:4"}) EXPECT_FALSE(ParseTimeSpan(bad)) << bad;
}

}  // namespace
