#include "engine/text/persian.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
  const char* name;
  const char* logical;
  const char* visual;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

// Expected strings are written as presentation forms in visual (left-to-right) order.
const Case kCases[] = {
    {"DigitsBecomePersian", "12", "\u06F1\u06F2"},
    {"AllTenDigits", "0123456789", "\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9"},
    // seen initial, lam-alef final ligature (its filler removed), meem isolated; reversed.
    {"SentenceJoinedAndReversed", "سلام", "\uFEE1\uFEFC\uFEB3"},
    // The number stays left to right and sits at the line's left end.
    {"SentenceWithDigits", "سلام 12", "\u06F1\u06F2 \uFEE1\uFEFC\uFEB3"},
    // Brackets mirror in a right-to-left line, so they still enclose the number.
    {"BracketsMirror", "سلام (12)", "(\u06F1\u06F2) \uFEE1\uFEFC\uFEB3"},
    {"LamAlefAlone", "لا", "\uFEFB"},
    // Persian peh, Farsi yeh and keheh keep their own presentation forms.
    {"PersianLetters", "پیک", "\uFB8F\uFBFF\uFB58"},
    {"LatinRunKeepsItsOrder", "به Tarvix", "Tarvix \uFEEA\uFE91"},
    {"LinesConvertedApart", "با\n12\nab", "\uFE8E\uFE91\n\u06F1\u06F2\nab"},
    {"TrailingNewlineKept", "با\n", "\uFE8E\uFE91\n"},
    {"Empty", "", ""},
};

class PersianDisplayTest : public testing::TestWithParam<Case> {};

TEST_P(PersianDisplayTest, GivesVisualString) {
  EXPECT_EQ(engine::PersianDisplay(GetParam().logical), GetParam().visual);
}

INSTANTIATE_TEST_SUITE_P(Cases, PersianDisplayTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
