/*
 * Checks the preference stores and the atomic file writer directly on temporary files, with no
 * game running. A store reads its file when it is constructed and rewrites it on a change, so
 * opening a second one on the same path shows what reached the disk. Content that cannot be read
 * is copied to a neighbouring file when the store is rewritten.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/storage/plain_preferences.h"
#include "engine/storage/secure_preferences.h"
#include "engine/util/file_io.h"
#include "engine/util/temporary_folder.h"

namespace {

constexpr std::string_view kKey = "store key of the tests";
constexpr std::string_view kDevice = "0b7f1d9e-6a51-4c7e-9d55-2f0a3c4b5e6f";

// A missing file gives a marker text, so a comparison fails with a readable message and does not
// throw.
std::string Text(const std::filesystem::path& file) {
  auto text = engine::ReadWholeFile(file);
  return text ? text.value() : "(missing)";
}

// Appends to the whole name, so plain.json becomes plain.json.unreadable. The path is taken by
// value, which leaves the caller's own unchanged.
std::filesystem::path Unreadable(std::filesystem::path file) { return file += ".unreadable"; }

// What a store cannot read is still on disk after the next change has rewritten the store.
TEST(StoreFiles, UnreadablePartsAreKeptBesideTheRewrittenFile) {
  engine::TemporaryFolder folder;
  auto plainFile = folder.Path() / "plain.json";
  auto secureFile = folder.Path() / "secure.json";
  const std::string plainText = R"({"currentEpisode":3,"tutorialstate":"FinishedMenu")";  // cut off
  // The unnamed stream closes at the end of this statement, so the text is on disk before a store
  // opens the file.
  std::ofstream(plainFile) << plainText;
  {
    engine::SecurePreferences secure(secureFile, kKey, kDevice);
    secure.SetInt("OnlinePlayCount", 4);
    secure.SetString("ClientCode", "abc");
  }
  // Taken before the other device's store makes its change, which replaces this content.
  const std::string secureText = Text(secureFile);
  engine::SecurePreferences elsewhere(secureFile, kKey, "another device");  // nothing opens here

  engine::PlainPreferences plain(plainFile);
  plain.SetInt("dummyAnswerCounter", 1);
  elsewhere.SetBool("isMute", true);

  EXPECT_EQ(Text(Unreadable(plainFile)), plainText);
  EXPECT_EQ(Text(Unreadable(secureFile)), secureText);
  // Opening the files again shows that the rewritten stores are readable and hold the new values.
  EXPECT_EQ(engine::PlainPreferences(plainFile).GetInt("dummyAnswerCounter"), 1);
  EXPECT_EQ(engine::SecurePreferences(secureFile, kKey, "another device").GetBool("isMute"), true);
}

TEST(StoreFiles, ReadableStoresLeaveNoCopy) {
  engine::TemporaryFolder folder;
  auto plainFile = folder.Path() / "plain.json";
  engine::PlainPreferences(plainFile).SetInt("currentEpisode", 1);
  // This store opens the file that the line above has just written, so the test covers both a
  // missing file and a readable one.
  engine::PlainPreferences(plainFile).SetInt("currentEpisode", 2);
  EXPECT_FALSE(std::filesystem::exists(Unreadable(plainFile)));
}

TEST(StoreFiles, AFailedReplacementLeavesNoTemporaryFile) {
  engine::TemporaryFolder folder;
  auto target = folder.Path() / "taken";
  std::filesystem::create_directories(target / "inside");  // a folder cannot be replaced by a file
  // The writer returns its error as text, and an empty text means success.
  EXPECT_NE(engine::WriteFileAtomically(target, "text"), "");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "taken.tmp"));
}

}  // namespace
