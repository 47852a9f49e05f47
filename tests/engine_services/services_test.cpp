/*
 * Tests the helpers around the engine: content files, settings, dates, device id, event log and
 * random numbers. Several of them keep state for the whole process, such as environment variables,
 * loaded settings, the data folder and the random seed, so fixtures point them at temporary
 * folders and undo this afterwards. Settings need a Reload after their file changes, and random
 * draws need a Seed before they can be compared.
 */
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "engine/storage/resources.h"
#include "engine/util/analytics.h"
#include "engine/util/data_folder.h"
#include "engine/util/date_time.h"
#include "engine/util/debug_log.h"
#include "engine/util/device.h"
#include "engine/util/file_io.h"
#include "engine/util/random.h"
#include "engine/util/settings.h"
#include "engine/util/temporary_folder.h"

namespace {

// Sets an environment variable for one scope.
class ScopedEnvironment {
 public:
  // Copies the old value before setting the new one, since setenv may invalidate what getenv
  // returned. Only the pointer to the name is kept, so the name must outlive the object, as a
  // literal does.
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    // A variable that did not exist before is removed, not left behind as an empty one.
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A content folder of our own, with the given files.
class ContentFixture : public ::testing::Test {
 protected:
  // Creates the folders on the way and replaces an existing file. The stream is a temporary that
  // closes at the end of its statement, so the text can be read at once.
  void Write(const std::string& relative, std::string_view text) {
    auto file = content.Path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  engine::TemporaryFolder content;
  // Declared after the folder because it needs its path; in the reverse order of destruction the
  // variable is restored before the folder goes.
  ScopedEnvironment contentDir{"TARVIX_CONTENT_DIR", content.Path().string()};
};

using ResourcesTest = ContentFixture;

TEST_F(ResourcesTest, LoadsTextByNameAndRefusesWhatIsNotThere) {
  Write("Levels/cookie-levels-fa.json", "[{\"LevelNumber\":0}]");
  // The name is given without its extension.
  auto loaded = engine::Resources::LoadText("Levels/cookie-levels-fa");
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_EQ(loaded.value(), "[{\"LevelNumber\":0}]");

  auto missing = engine::Resources::LoadText("Levels/no-such-levels");
  ASSERT_FALSE(missing);
  // The error must name what was asked for, so that a failed load can be traced.
  EXPECT_NE(missing.error().find("no-such-levels"), std::string::npos);
  // Names that climb out of the folder, start at the root, are empty or contain a space are
  // refused.
  for (std::string_view name : {"../secrets", "/etc/passwd", "Levels/../../x", "", "Levels/a b"})
    EXPECT_FALSE(engine::Resources::LoadText(name)) << name;
}

using SettingsTest = ContentFixture;

TEST_F(SettingsTest, EnvironmentOverridesTheSettingsFile) {
  Write("settings.json", R"({"serverAddress":"https://file.example/Tarvix","adUnit":"unit-1","number":5})");
  // The file is read here and its values are kept, so a changed file is noticed only after another
  // Reload.
  engine::Settings::Reload();
  EXPECT_EQ(engine::Settings::Get("adUnit"), "unit-1");
  EXPECT_EQ(engine::Settings::Get("number"), "");   // only texts are settings
  EXPECT_EQ(engine::Settings::Get("missing"), "");
  {
    ScopedEnvironment env("TARVIX_SERVER_ADDRESS", "https://env.example/Tarvix");
    // Works without a Reload because the environment is looked up on each Get, ahead of the file's
    // value.
    EXPECT_EQ(engine::Settings::Get(engine::setting::kServerAddress), "https://env.example/Tarvix");
  }
  EXPECT_EQ(engine::Settings::Get(engine::setting::kServerAddress), "https://file.example/Tarvix");
  Write("settings.json", "not json");
  engine::Settings::Reload();
  // A file that cannot be parsed also drops the values loaded before it, and Get answers with an
  // empty text.
  EXPECT_EQ(engine::Settings::Get("adUnit"), "");
  engine::Settings::Reload();
}

TEST(Settings, EnvironmentNamesAreUpperSnakeCase) {
  // A capital after a small letter starts a new word, while a run of capitals stays together:
  // storeURL gives STORE_URL, not STORE_U_R_L.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"serverAddress", "TARVIX_SERVER_ADDRESS"},
      {"secureStoreKey", "TARVIX_SECURE_STORE_KEY"},
      {"adUnit", "TARVIX_AD_UNIT"},
      {"storeURL", "TARVIX_STORE_URL"}};
  for (auto [name, expected] : cases) EXPECT_EQ(engine::Settings::EnvironmentName(name), expected);
}

TEST(Settings, ShippedSettingsNameEveryAddressAndTheStoreKey) {
  // Uses no content fixture, so this reads the real settings and replaces whatever an earlier
  // test's folder left loaded.
  engine::Settings::Reload();
  for (auto name : {engine::setting::kServerAddress, engine::setting::kStorePage, engine::setting::kDictionaryAddress,
                    engine::setting::kShareDownloadLink, engine::setting::kAdUnit, engine::setting::kSecureStoreKey})
    EXPECT_FALSE(engine::Settings::Get(name).empty()) << name;
  EXPECT_TRUE(engine::Settings::Get(engine::setting::kServerAddress).ends_with("/Tarvix"));
}

// ISO 8601 as the JSON serializer writes it, and the request layer's plain form.
TEST(DateTime, WritesAndReadsBothTextForms) {
  struct Case {
    std::int64_t unixSeconds;
    std::int64_t extraTicks;
    int offset;
    const char* iso;
    const char* sql;
  };
  // The offset is in minutes: 210 is +03:30 and -300 is -05:00, which moves the same instant from
  // 18:20:03 to 09:50:03. Ticks are tenths of a microsecond, so 5000000 is half a second, written
  // as .5 without trailing zeros. The plain form leaves out both fraction and offset.
  const Case cases[] = {
      {1798037403, 0, 210, "2026-12-23T18:20:03+03:30", "2026-12-23 18:20:03"},
      {1798037403, 1234567, 210, "2026-12-23T18:20:03.1234567+03:30", "2026-12-23 18:20:03"},
      {1798037403, 5000000, -300, "2026-12-23T09:50:03.5-05:00", "2026-12-23 09:50:03"},
      {0, 0, 0, "1970-01-01T00:00:00+00:00", "1970-01-01 00:00:00"},
  };
  for (const auto& c : cases) {
    auto value = engine::DateTime::FromUnixSeconds(c.unixSeconds, c.offset);
    value.instant += engine::DateTime::Ticks(c.extraTicks);
    EXPECT_EQ(value.ToIso8601(), c.iso);
    EXPECT_EQ(value.ToSqlText(), c.sql);
    EXPECT_EQ(engine::DateTime::ParseIso8601(c.iso), value) << c.iso;
    engine::Json json = value;
    EXPECT_EQ(json.get<engine::DateTime>(), value);
  }
  auto utc = engine::DateTime::ParseIso8601("2026-12-23T14:50:03Z");
  ASSERT_TRUE(utc);
  // 14:50:03 UTC is the same instant as 18:20:03 at +03:30.
  EXPECT_EQ(utc->UnixSeconds(), 1798037403);
}

TEST(DateTime, LocalTextsUseTheLocalOffsetAndBadTextsAreRefused) {
  ScopedEnvironment zone("TZ", "Asia/Tehran");
  // Makes the C library take up the new TZ value before local times are worked out.
  tzset();
  auto parsed = engine::DateTime::ParseSqlText("2026-12-23 18:20:03");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->offsetMinutes, 210);
  EXPECT_EQ(parsed->UnixSeconds(), 1798037403);
  EXPECT_EQ(parsed->ToSqlText(), "2026-12-23 18:20:03");
  // A text without an offset is read as local time, just like the plain form.
  EXPECT_EQ(engine::DateTime::Parse("2026-12-23T18:20:03"), parsed);
  auto now = engine::DateTime::Now();
  // Holds for any moment because the text keeps all seven digits of the fraction.
  EXPECT_EQ(engine::DateTime::ParseIso8601(now.ToIso8601()), now);
  // Among these are a 13th month, 30 February, missing seconds, a one-digit offset hour, a point
  // without digits and a trailing space. The whole text must match.
  for (std::string_view bad : {"", "2026-13-01 00:00:00", "2026-02-30T00:00:00", "2026-12-23T18:20", "2026-12-23T18:20:03+3:30",
                               "2026-12-23T18:20:03.+03:30", "2026-12-23 18:20:03 ", "yesterday"})
    EXPECT_FALSE(engine::DateTime::Parse(bad)) << bad;
  // A JSON value that is not a text throws instead of giving some default date.
  EXPECT_THROW(engine::Json(5).get<engine::DateTime>(), nlohmann::json::exception);
  unsetenv("TZ");
}

class DataFolderTest : public ::testing::Test {
 protected:
  DataFolderTest() { engine::SetDataFolder(folder.Path()); }
  // Both settings hold for the whole process, so they are cleared here, before the folder they may
  // point into is removed.
  ~DataFolderTest() override {
    engine::SetDataFolder({});
    engine::SetAnalyticsFile({});
  }
  engine::TemporaryFolder folder;
};

TEST_F(DataFolderTest, DeviceIdIsMadeOnceAndKept) {
  std::string id = engine::DeviceId();
  EXPECT_EQ(engine::DeviceId(), id);
  EXPECT_EQ(engine::ReadWholeFile(folder.Path() / "device-id").value(), id);
  std::ofstream(folder.Path() / "device-id") << "edited";
  std::string replaced = engine::DeviceId();  // an unusable id is replaced, not used
  EXPECT_NE(replaced, "edited");
  // 32 hexadecimal digits and 4 hyphens.
  EXPECT_EQ(replaced.size(), 36u);
}

TEST(Guid, HasTheTextFormAndIsFresh) {
  // The fixed 4 marks a random (version 4) GUID, and the group after it must begin with 8, 9, a or
  // b.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string guid = engine::NewGuid();
    EXPECT_TRUE(std::regex_match(guid, form)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 100u);
}

TEST_F(DataFolderTest, AnalyticsEventsAreJsonLinesAndLogged) {
  engine::ScopedLogCapture log;
  // The level is a number and the coins a text; the parsed line must keep that difference.
  engine::LogCustomEvent("PlayerCoinInLevel", {{"Level", 12}, {"Coins", "500"}});
  engine::LogCustomEvent("UserRegistered");
  // Both events are expected in the file as soon as their calls return, one line each in call
  // order.
  std::ifstream in(engine::AnalyticsFile());
  std::string first, second;
  ASSERT_TRUE(std::getline(in, first) && std::getline(in, second));
  auto event = engine::Json::parse(first);
  EXPECT_EQ(event["event"], "PlayerCoinInLevel");
  EXPECT_EQ(event["parameters"], engine::Json::parse(R"({"Level":12,"Coins":"500"})"));
  EXPECT_TRUE(engine::DateTime::ParseIso8601(event["time"].get<std::string>()));
  EXPECT_EQ(engine::Json::parse(second)["event"], "UserRegistered");
  EXPECT_TRUE(log.Contains("PlayerCoinInLevel"));
}

TEST(Random, SameSeedSameDraws) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) values.push_back(static_cast<float>(engine::Random::Range(0, 1000)) + engine::Random::Value());
    return values;
  };
  engine::Random::Seed(42);
  auto first = draw();
  engine::Random::Seed(42);
  EXPECT_EQ(draw(), first);
  for (int i = 0; i < 200; ++i) {
    // The upper bound is left out: 3, 4 and 5 can come, 6 cannot.
    int value = engine::Random::Range(3, 6);
    EXPECT_TRUE(value >= 3 && value < 6) << value;
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

// A seed lays out a level the same way in the desktop, browser and phone builds, whose standard
// libraries map random numbers differently: these are the draws of seed 1 on all of them.
TEST(Random, OneSeedDrawsTheSameOnEveryStandardLibrary) {
  engine::Random::Seed(1);
  std::vector<int> whole;
  for (int i = 0; i < 4; ++i) whole.push_back(engine::Random::Range(0, 1000));
  // These continue the sequence begun above, so the order and number of draws matter as much as
  // the seed: one extra draw would shift the values after it.
  for (int i = 0; i < 3; ++i) whole.push_back(engine::Random::Range(-5, 5));
  EXPECT_EQ(whole, (std::vector<int>{133, 136, 451, 21, -2, 4, -1}));
  EXPECT_FLOAT_EQ(engine::Random::Value(), 0.0744250417f);
  EXPECT_FLOAT_EQ(engine::Random::Value(), 0.569847167f);
}

}  // namespace
