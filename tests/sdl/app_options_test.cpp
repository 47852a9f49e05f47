/*
 * Checks command-line parsing on argument lists passed in directly: values land in typed fields,
 * and a bad argument throws std::invalid_argument with a text that names it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/options.h"

namespace {

using tarvix::app::ParseOptions;

TEST(AppOptions, ReadsEveryOption) {
  const auto options = ParseOptions(
      {"--showcase", "--script", "a.script", "--data-dir", "/tmp/d", "--seed", "42", "--window", "540x960"});
  EXPECT_TRUE(options.showcase);
  EXPECT_EQ(options.script, "a.script");
  EXPECT_EQ(options.dataDir, "/tmp/d");
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.windowWidth, 540);
  EXPECT_EQ(options.windowHeight, 960);
  // The seed is optional, which keeps a missing one apart from a given 0.
  EXPECT_FALSE(ParseOptions({}).seed.has_value());  // the clock seeds it then
}

TEST(AppOptions, BadArgumentsAreRefusedWithTheirName) {
  // Values must match as a whole: "12x" is refused despite its leading number, and "0x960" despite
  // its proper form, because a side is zero.
  const struct {
    std::vector<std::string_view> args;
    const char* message;
  } cases[] = {
      {{"--seed", "12x"}, "--seed expects a whole number; got \"12x\""},
      {{"--seed", "-3"}, "--seed expects a whole number; got \"-3\""},
      {{"--script"}, "--script needs a value"},
      {{"--window", "540"}, "--window expects WIDTHxHEIGHT in pixels, such as 540x960; got \"540\""},
      {{"--window", "0x960"}, "--window expects WIDTHxHEIGHT in pixels, such as 540x960; got \"0x960\""},
      {{"--fullscreen"}, "unknown option \"--fullscreen\" (see --help)"},
  };
  for (const auto& c : cases) {
    try {
      ParseOptions(c.args);
      // Reached only if nothing was thrown; the failure is noted and the remaining cases still
      // run.
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
