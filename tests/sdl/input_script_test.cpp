/*
 * Checks the timed text scripts that feed input to the app. ParseInputScript turns text into steps
 * and puts the name it is given into its error messages; ScriptPlayer then hands over the steps
 * that have come due by the time it is told.
 */
#include "engine/sdl/input_script.h"

#include <gtest/gtest.h>

namespace {

using engine::sdl::ParseInputScript;
using engine::sdl::ScriptError;
using engine::sdl::ScriptPlayer;
using Kind = engine::sdl::ScriptStep::Kind;

TEST(InputScript, ReadsEveryKindOfStep) {
  const auto steps = ParseInputScript(
      "# a drag, the back key and a picture\n"
      "0.5 down 540 960\n"
      "  0.6 move 560.5 990\r\n"
      "\n"
      "0.7 up 560 990\n"
      "1 key escape\n"
      "1.2 text salam donya\n"
      "2.5 screenshot out/my shot.png",
      "demo.txt");
  // Eight lines give six steps, as the comment and the blank line count for none.
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].kind, Kind::PointerDown);
  EXPECT_DOUBLE_EQ(steps[0].time, 0.5);
  // This line's leading spaces and carriage return must not disturb its numbers.
  EXPECT_EQ(steps[1].position, (engine::Vec2{560.5f, 990}));
  EXPECT_EQ(steps[2].kind, Kind::PointerUp);
  EXPECT_EQ(steps[3].argument, "escape");
  // Text and file paths run to the end of the line, spaces included.
  EXPECT_EQ(steps[4].argument, "salam donya");
  EXPECT_EQ(steps[5].kind, Kind::Screenshot);
  EXPECT_EQ(steps[5].argument, "out/my shot.png");
}

TEST(InputScript, MalformedLineNamesItsPlaceAndProblem) {
  const struct {
    const char* text;
    // Messages carry the script's name, the line number counted from 1, the problem and the line
    // itself without trailing blanks.
    const char* message;
  } cases[] = {
      {"0 down 1 2\nsoon down 1 2", "s.txt:2: expected a time in seconds, 0 or more: soon down 1 2"},
      {"-1 up 1 2", "s.txt:1: expected a time in seconds, 0 or more: -1 up 1 2"},
      {"1 tap 3 4", "s.txt:1: expected down, move, up, key, text or screenshot after the time: 1 tap 3 4"},
      {"1 down 3", "s.txt:1: expected two numbers, x and y in design pixels: 1 down 3"},
      {"1 move 3 4 5", "s.txt:1: expected two numbers, x and y in design pixels: 1 move 3 4 5"},
      {"1 up 3px 4", "s.txt:1: expected two numbers, x and y in design pixels: 1 up 3px 4"},
      {"1 key", "s.txt:1: expected one key name: 1 key"},
      {"1 screenshot   ", "s.txt:1: expected a file path: 1 screenshot"},
      {"2 key a\n1 key b", "s.txt:2: time goes back: 1 key b"},
  };
  // Among the cases, a unit stuck to a number, as in 3px, spoils it, and a third coordinate is
  // refused, not ignored.
  for (const auto& c : cases) {
    try {
      ParseInputScript(c.text, "s.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(InputScript, MissingFileIsAClearError) {
  EXPECT_THROW(engine::sdl::LoadInputScript("/nonexistent/script.txt"), ScriptError);
}

TEST(InputScript, PlayerHandsOutStepsOnceWhenTheirTimeComes) {
  // Steps may share a time and then run in written order; only going back is an error.
  ScriptPlayer player(ParseInputScript("0.5 key a\n0.5 key b\n1.0 key c", "s"));
  std::string seen;
  const auto run = [&](const engine::sdl::ScriptStep& step) { seen += step.argument; };
  player.RunDue(0.4, run);
  EXPECT_EQ(seen, "");
  // A step is due at exactly its own time.
  player.RunDue(0.5, run);
  // Nothing new falls due by 0.9, so a step handed out twice would show here.
  player.RunDue(0.9, run);
  EXPECT_EQ(seen, "ab");
  EXPECT_FALSE(player.Finished());
  // The jump from 0.9 to 2 still delivers the step of 1.0: a late step is not skipped.
  player.RunDue(2, run);
  EXPECT_EQ(seen, "abc");
  EXPECT_TRUE(player.Finished());
}

}  // namespace
