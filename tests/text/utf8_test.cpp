#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, RoundTripsEveryEncodedLength) {
  const std::u32string points = U"a\u00E9\u0628\uFEFC\U0001F600";
  EXPECT_EQ(engine::DecodeUtf8(engine::EncodeUtf8(points)), points);
  EXPECT_EQ(engine::DecodeUtf8Strict(engine::EncodeUtf8(points)), points);
  EXPECT_TRUE(engine::IsValidUtf8(engine::EncodeUtf8(points)));
  EXPECT_EQ(engine::EncodeUtf8(points).size(), 1u + 2 + 2 + 3 + 4);
  EXPECT_EQ(engine::SplitCodePoints("aé😀"), (std::vector<std::string>{"a", "é", "😀"}));
  EXPECT_EQ(engine::CountCodePoints("کتاب"), 4u);
}

// Each malformed sequence is one replacement for the lenient decoder, one letter for counting and
// splitting, and the end of the strict decoder.
TEST(Utf8, MalformedSequencesBecomeOneReplacementEach) {
  const struct {
    const char* bytes;
    std::u32string points;
  } cases[] = {
      {"a\xC3", U"a\uFFFD"},            // truncated at the end
      {"\xE2\x82x", U"\uFFFDx"},        // truncated before an ASCII byte
      {"\x80z", U"\uFFFDz"},            // stray continuation byte
      {"\xC0\xAF", U"\uFFFD"},          // overlong slash
      {"\xE0\x80\xAF", U"\uFFFD"},      // overlong slash in three bytes
      {"\xED\xA0\x80", U"\uFFFD"},      // surrogate half
      {"\xF4\x90\x80\x80", U"\uFFFD"},  // beyond U+10FFFF
      {"\xFF", U"\uFFFD"},              // never a lead byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.points) << c.bytes;
    EXPECT_FALSE(engine::DecodeUtf8Strict(c.bytes)) << c.bytes;
    EXPECT_FALSE(engine::IsValidUtf8(std::string("ok ") + c.bytes)) << c.bytes;
    EXPECT_EQ(engine::CountCodePoints(c.bytes), c.points.size()) << c.bytes;
    EXPECT_EQ(engine::SplitCodePoints(c.bytes).size(), c.points.size()) << c.bytes;
  }
}

TEST(Utf8, PointsThatHaveNoEncodingAreWrittenAsTheReplacement) {
  EXPECT_EQ(engine::EncodeUtf8(U"a\xD800" U"b"), "a\uFFFD" "b");
  std::string text;
  engine::AppendUtf8(text, 0x110000);
  EXPECT_EQ(text, "\uFFFD");
}

}  // namespace
