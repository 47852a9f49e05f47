// The match-record cipher against vectors made with the openssl command line, and its failures.
#include <gtest/gtest.h>

#include <vector>

#include "WebService_Scripts/Models/Base64.h"
#include "WebService_Scripts/Models/EncryptionHelpers.h"

using namespace tarvix;
using namespace tarvix::EncryptionHelpers;

namespace {

// rfind with position 0 can match only at the start, so this is a prefix test and whatever follows
// kWrongInput may vary.
bool StartsWithWrongInput(const std::string& text) { return text.rfind(std::string(kWrongInput), 0) == 0; }

TEST(Cipher, MatchesIndependentVectors) {
  // printf TEXT | iconv -t utf-16le | openssl enc -des-ede3 -K md5(key)+md5(key)[0:8] | base64
  EXPECT_EQ(EncryptWithTripleDes("سلام a", std::string("matchkey")), "evlvdbVW0/so5vTmquLqWA==");
  // Padding is added even when there is nothing to encrypt: the empty text becomes one full 8-byte
  // block, 12 characters in base64. An empty cipher text is therefore never the cipher of an empty
  // text, and the failure cases below count it as an error.
  EXPECT_EQ(EncryptWithTripleDes("", std::string("matchkey")), "pPP+kJchaY0=");
  EXPECT_EQ(DecryptWithTripleDes("evlvdbVW0/so5vTmquLqWA==", std::string("matchkey")), "سلام a");
}

// The emoji needs two UTF-16 units, so this breaks if either conversion treats a character as a
// single unit.
TEST(Cipher, RoundTripsTextOutsideTheBasicPlane) {
  const std::string text = R"({"UserLogs":[{"UserAnswer":"کتاب","AnswerTime":"3.25"}],"x":"😀"})";
  const std::string cipher = EncryptWithTripleDes(text, std::string("k"));
  EXPECT_EQ(DecryptWithTripleDes(cipher, std::string("k")), text);
}

TEST(Cipher, FailuresGiveTheWrongInputText) {
  const std::string cipher = EncryptWithTripleDes("secret", std::string("right"));
  struct Case { const char* name; std::string input; std::optional<std::string> key; };
  // Each row fails at its own point: "ab=c" has a valid length but a letter after the padding, and
  // "12345" decodes well to 5 bytes, which is no multiple of the 8-byte block.
  const Case cases[] = {
      {"wrong key", cipher, "wrong"},
      {"absent key", cipher, std::nullopt},
      {"not base64", "@@@@", "right"},
      {"bad padding characters", "ab=c", "right"},
      {"not a whole block", EncodeBase64("12345"), "right"},
      {"empty", "", "right"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(StartsWithWrongInput(DecryptWithTripleDes(c.input, c.key))) << c.name;
    // TryDecryptWithTripleDes gets a plain key here, so the absent-key row goes through the
    // text-returning call alone.
    if (c.key) {
      EXPECT_FALSE(TryDecryptWithTripleDes(c.input, *c.key)) << c.name;
    }
  }
  EXPECT_TRUE(StartsWithWrongInput(EncryptWithTripleDes("x", std::nullopt)));
  // The bytes ff and fe never occur in UTF-8, so this text has no UTF-16 form to encrypt.
  EXPECT_TRUE(StartsWithWrongInput(EncryptWithTripleDes("\xff\xfe", std::string("k"))));
}

TEST(Base64, RoundTripsEveryTailLength) {
  // Lengths 0 to 4 cover each remainder modulo 3, and so each amount of padding. The last string
  // needs its explicit length, since it starts with a zero byte and would otherwise be empty.
  for (const std::string& bytes : std::vector<std::string>{"", "a", "ab", "abc", "abcd", std::string("\0\xff\x10", 3)}) {
    auto decoded = DecodeBase64(EncodeBase64(bytes));
    ASSERT_TRUE(decoded) << bytes;
    EXPECT_EQ(*decoded, bytes);
  }
  EXPECT_EQ(EncodeBase64("ab"), "YWI=");
  EXPECT_FALSE(DecodeBase64("YWI"));
  EXPECT_FALSE(DecodeBase64("Y=I="));
  EXPECT_FALSE(DecodeBase64("YW=I"));
}

}  // namespace
