#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, RoundTripsEveryEncodedLength) {
  const std::u32string points = U"a\u00E9\u0628\uFEFC\U0001F600";
  EXPECT_EQ(engine::DecodeUtf8(engine::EncodeUtf8(points)), points);
  EXPECT_EQ(engine::EncodeUtf8(points).size(), 1u + 2 + 2 + 3 + 4);
}

TEST(Utf8, MalformedSequencesBecomeOneReplacementEach) {
  const struct {
    const char* bytes;
    std::u32string points;
  } cases[] = {
      {"a\xC3", U"a\uFFFD"},            // truncated at the end
      {"\xE2\x82x", U"\uFFFDx"},        // truncated before an ASCII byte
      {"\x80z", U"\uFFFDz"},            // stray continuation byte
      {"\xC0\xAF", U"\uFFFD"},          // overlong slash
      {"\xED\xA0\x80", U"\uFFFD"},      // surrogate half
      {"\xF4\x90\x80\x80", U"\uFFFD"},  // beyond U+10FFFF
      {"\xFF", U"\uFFFD"},              // never a lead byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.points) << c.bytes;
  }
}

}  // namespace
