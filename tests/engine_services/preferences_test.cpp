#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "engine/json/record.h"
#include "engine/storage/plain_preferences.h"
#include "engine/storage/secure_preferences.h"
#include "engine/util/debug_log.h"
#include "engine/util/file_io.h"
#include "engine/util/temporary_folder.h"

namespace {

constexpr std::string_view kKey = "test key material";
constexpr std::string_view kDevice = "0b7f1d9e-6a51-4c7e-9d55-2f0a3c4b5e6f";

std::string FileText(const std::filesystem::path& file) { return engine::ReadWholeFile(file).value(); }

// The temporary stream closes at the end of the statement, so the text is in the file before a
// store opens it. Earlier content is replaced.
void WriteText(const std::filesystem::path& file, std::string_view text) { std::ofstream(file) << text; }

class PreferencesTest : public ::testing::Test {
 protected:
  engine::PlainPreferences Plain() const { return engine::PlainPreferences(folder.Path() / "plain.json"); }
  // The device is a parameter so that a test can open the same file, with the same key, as if on
  // another device.
  engine::SecurePreferences Secure(std::string_view device = kDevice) const {
    return engine::SecurePreferences(folder.Path() / "secure.json", kKey, device);
  }
  engine::TemporaryFolder folder;
};

TEST_F(PreferencesTest, PlainValuesSurviveReopeningAndKeepTheirType) {
  {
    auto store = Plain();
    EXPECT_FALSE(store.HasKey("currentEpisode"));
    EXPECT_EQ(store.GetInt("currentEpisode", 7), 7);
    EXPECT_TRUE(store.SetInt("currentEpisode", 3));
    EXPECT_TRUE(store.SetString("tutorialstate", "FinishedMenu"));
    EXPECT_TRUE(store.SetString("empty", ""));
  }
  auto store = Plain();
  EXPECT_EQ(store.GetInt("currentEpisode"), 3);
  EXPECT_EQ(store.GetString("tutorialstate"), "FinishedMenu");
  // An empty string counts as stored, which GetString alone could not show.
  EXPECT_TRUE(store.HasKey("empty"));
  // A key read as the other type gives the default, as the platform store does.
  EXPECT_EQ(store.GetString("currentEpisode", "none"), "none");
  EXPECT_EQ(store.GetInt("tutorialstate", -1), -1);
  EXPECT_TRUE(store.DeleteAll());
  EXPECT_FALSE(store.HasKey("currentEpisode"));
  // A newly opened store finds nothing either, so DeleteAll reached the file and not just memory.
  EXPECT_FALSE(Plain().HasKey("tutorialstate"));
}

TEST_F(PreferencesTest, SecureValuesSurviveReopeningAndKeepTheirType) {
  {
    auto store = Secure();
    EXPECT_TRUE(store.GetBool("OnlineTutorialAvailable", true));
    store.SetBool("isMute", true);
    store.SetInt("OnlinePlayCount", -12);
    store.SetString("player", "{\"CoinCount\":500}");
  }
  auto store = Secure();
  EXPECT_TRUE(store.GetBool("isMute"));
  EXPECT_EQ(store.GetInt("OnlinePlayCount"), -12);
  EXPECT_EQ(store.GetString("player"), "{\"CoinCount\":500}");
  // A bool is a type of its own here: the stored true does not read as 1 but gives the default 5.
  EXPECT_EQ(store.GetInt("isMute", 5), 5);
  EXPECT_EQ(store.GetString("OnlinePlayCount", "x"), "x");
  store.DeleteAll();
  EXPECT_FALSE(Secure().GetBool("isMute"));
}

TEST_F(PreferencesTest, SecureFileNeverHoldsValuesInTheClear) {
  auto store = Secure();
  store.SetString("player", "{\"Password\":\"hunter2-secret\"}");
  store.SetInt("OnlinePlayCount", 987654);
  store.Flush();
  std::string text = FileText(store.File());
  EXPECT_EQ(text.find("hunter2"), std::string::npos);
  EXPECT_EQ(text.find("Password"), std::string::npos);
  EXPECT_EQ(text.find("987654"), std::string::npos);
  // The same value sealed twice differs, so equal values cannot be spotted either.
  store.SetString("copy", "{\"Password\":\"hunter2-secret\"}");
  store.Flush();
  auto entries = engine::Json::parse(FileText(store.File()))["entries"];
  EXPECT_NE(entries["player"], entries["copy"]);
}

TEST_F(PreferencesTest, SecureValuesOpenOnlyWithTheSameDevice) {
  Secure().SetInt("CoinCountChecked", 1);
  engine::ScopedLogCapture log;
  EXPECT_EQ(Secure("another-device").GetInt("CoinCountChecked", -1), -1);
  // The failed opening is logged under the name of the key, while the caller just gets the
  // default.
  EXPECT_TRUE(log.Contains("CoinCountChecked"));
}

TEST_F(PreferencesTest, EditedOrSwappedSecureValueReadsAsMissingAndOthersSurvive) {
  {
    auto store = Secure();
    store.SetString("player", "one");
    store.SetString("playerExtra", "two");
    store.SetBool("isMute", true);
  }
  auto file = folder.Path() / "secure.json";
  auto stored = engine::Json::parse(FileText(file));
  std::string player = stored["entries"]["player"];
  player[player.size() / 2] = player[player.size() / 2] == 'A' ? 'B' : 'A';
  stored["entries"]["player"] = player;
  stored["entries"]["isMute"] = stored["entries"]["playerExtra"];  // a valid value under the wrong key
  WriteText(file, stored.dump());

  engine::ScopedLogCapture log;
  auto store = Secure();
  EXPECT_EQ(store.GetString("player", "missing"), "missing");
  EXPECT_FALSE(store.GetBool("isMute"));
  EXPECT_EQ(store.GetString("playerExtra"), "two");
  EXPECT_TRUE(log.Contains("\"player\""));
  EXPECT_TRUE(log.Contains("\"isMute\""));
  EXPECT_FALSE(log.Contains("two"));

  store.SetString("playerExtra", "two");  // even an unchanged value rewrites what was broken
  store.Flush();
  EXPECT_EQ(engine::Json::parse(FileText(file))["entries"].size(), 1u);
  store.SetString("player", "repaired");
  auto reopened = Secure();
  EXPECT_EQ(reopened.GetString("player"), "repaired");
  EXPECT_EQ(reopened.GetString("playerExtra"), "two");
  EXPECT_EQ(engine::Json::parse(FileText(file))["entries"].size(), 2u);
}

TEST_F(PreferencesTest, SettingTheValueAlreadyStoredWritesNothing) {
  auto secure = Secure();
  auto plain = Plain();
  secure.SetBool("isMute", true);
  plain.SetString("UserExists", "yes");
  secure.Flush();
  plain.Flush();
  std::string secureText = FileText(secure.File());
  std::filesystem::remove(plain.File());
  EXPECT_TRUE(secure.SetBool("isMute", true));
  EXPECT_TRUE(plain.SetString("UserExists", "yes"));
  secure.Flush();
  plain.Flush();
  EXPECT_EQ(FileText(secure.File()), secureText);  // not sealed again
  EXPECT_FALSE(std::filesystem::exists(plain.File()));
  secure.SetBool("isMute", false);
  secure.Flush();
  EXPECT_NE(FileText(secure.File()), secureText);
}

// Unreadable files of every kind read as empty, are logged, and the next write repairs them.
TEST_F(PreferencesTest, CorruptFilesReadAsEmptyAndTheNextWriteRepairsThem) {
  // The same text goes into both files, so a case may be broken for each store in its own way. The
  // last one has an array where the plain store wants a number, and a number where the secure
  // store wants sealed text. The garbage case gives its length, 10, because its first byte is zero
  // and would otherwise end the string.
  const std::vector<std::string> corruptions = {
      "", "{\"currentEpisode\":", std::string("\x00\xff garbage", 10), "[1,2,3]", "{\"format\":\"other\",\"entries\":{}}", "{\"format\":5,\"entries\":[]}",
      "{\"currentEpisode\":[1],\"format\":\"tarvix-secure-1\",\"entries\":{\"isMute\":42}}"};
  for (const auto& corruption : corruptions) {
    SCOPED_TRACE(corruption);
    WriteText(folder.Path() / "plain.json", corruption);
    WriteText(folder.Path() / "secure.json", corruption);
    engine::ScopedLogCapture log;
    auto plain = Plain();
    auto secure = Secure();
    EXPECT_EQ(plain.GetInt("currentEpisode", -1), -1);
    EXPECT_FALSE(secure.GetBool("isMute"));
    EXPECT_FALSE(log.Lines().empty());
    plain.SetInt("currentEpisode", 2);
    secure.SetBool("isMute", true);
    // Opened again, so the repaired file itself is read, not the memory of the store that wrote
    // it.
    EXPECT_EQ(Plain().GetInt("currentEpisode"), 2);
    EXPECT_TRUE(Secure().GetBool("isMute"));
  }
}

// Changes go to disk on the store's own thread: a burst ends on disk with its last values, a
// second store of the file reads them before they are flushed, and a write that fails is
// reported by the next change, which writes everything again.
TEST_F(PreferencesTest, ChangesAreWrittenInTheBackgroundWithTheLastValueOfABurst) {
  auto store = Plain();
  for (int i = 1; i <= 200; ++i) store.SetInt("counter", i);
  EXPECT_EQ(Plain().GetInt("counter"), 200);
  store.SetString("name", "tarvix");
  store.Flush();
  const auto stored = engine::Json::parse(FileText(store.File()));
  EXPECT_EQ(stored["counter"], 200);
  EXPECT_EQ(stored["name"], "tarvix");
}

TEST_F(PreferencesTest, AFailedBackgroundWriteIsReportedByTheNextChangeAndLosesNothing) {
  const auto folderLater = folder.Path() / "later";
  engine::PlainPreferences store(folderLater / "plain.json");
  engine::ScopedLogCapture log;
  EXPECT_TRUE(store.SetInt("coins", 10));  // handed over; the folder does not exist yet
  store.Flush();
  EXPECT_TRUE(log.Contains("the change was not saved"));
  std::filesystem::create_directories(folderLater);
  EXPECT_FALSE(store.SetInt("coins", 10));  // the same value, but the file still lacks it
  store.Flush();
  EXPECT_EQ(engine::PlainPreferences(folderLater / "plain.json").GetInt("coins"), 10);
  EXPECT_TRUE(store.SetInt("stars", 3));
}

// A writer killed at any moment leaves a file that opens, holding one of its complete states and
// every round it had flushed.
TEST_F(PreferencesTest, StoresSurviveAWriterKilledInTheMiddleOfWrites) {
  int progress[2];
  ASSERT_EQ(pipe(progress), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(progress[0]);
    auto plain = Plain();
    auto secure = Secure();
    std::string big(20000, 'x');  // large enough that a write takes a while
    for (int i = 1;; ++i) {
      plain.SetString("big", big + std::to_string(i));
      plain.SetInt("counter", i);
      secure.SetString("big", big + std::to_string(i));
      secure.SetInt("counter", i);
      plain.Flush();  // a tick acknowledges a round that is on disk
      secure.Flush();
      char tick = 1;
      if (write(progress[1], &tick, 1) != 1) _exit(1);
    }
  }
  close(progress[1]);
  char ticks[40];
  size_t received = 0;
  while (received < sizeof ticks) {
    ssize_t n = read(progress[0], ticks + received, sizeof ticks - received);
    ASSERT_GT(n, 0);
    received += static_cast<size_t>(n);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(progress[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  engine::ScopedLogCapture log;
  auto plain = Plain();
  auto secure = Secure();
  int plainCounter = plain.GetInt("counter");
  int secureCounter = secure.GetInt("counter");
  EXPECT_GE(plainCounter, 40);
  EXPECT_GE(secureCounter, 40);
  // "big" is written before "counter", so it is the counter's round or the next one.
  std::string plainBig = plain.GetString("big").substr(20000);
  EXPECT_TRUE(plainBig == std::to_string(plainCounter) || plainBig == std::to_string(plainCounter + 1)) << plainBig;
  std::string secureBig = secure.GetString("big").substr(20000);
  EXPECT_TRUE(secureBig == std::to_string(secureCounter) || secureBig == std::to_string(secureCounter + 1)) << secureBig;
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
