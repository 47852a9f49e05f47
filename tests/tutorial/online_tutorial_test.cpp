/*
 * Calls the guide's online checks directly on a screen that holds nothing else, and counts the
 * taps needed to read each talk. Whether a talk opens depends on stored preferences such as the
 * play count, so the tests set these before a call and read back the marks it leaves. Talks that
 * hold up a screen take a callback, which runs once the last line is read.
 */
#include "Helper_Scripts/Prefs.h"
#include "tutorial_fixture.h"

namespace tarvix::testing {
namespace {

// The guide alone on a screen, as the online screens and the main menu build it.
class GuideAloneTest : public TutorialTest {
 protected:
  GuideAloneTest() {
    Game();
    runtime.scenes().Register("Online", [](engine::Node& root) {
      engine::Node& canvas = root.AddChild("Canvas");
      canvas.AddComponent<engine::Canvas>();
      BuildTutorial(canvas);
    });
    runtime.scenes().LoadScene("Online");
    runtime.AdvanceFrames(1);
  }
  int TapsToRead() {
    int taps = 0;
    // Gives 0 when nobody is talking. A talk that never closes comes back as 10, which fails the
    // comparison instead of looping for good.
    for (; Talking() && taps < 10; ++taps) TapScreen();
    return taps;
  }
};

TEST_F(GuideAloneTest, OnlineStepsRunByThePlayCountWhileTheTutorialIsAvailable) {
  struct Case { const char* what; int playCount; bool available; int characterTaps, afterMatchTaps; };
  for (const Case& c : {Case{"first visit", 0, true, 2, 0}, Case{"after the first match", 1, true, 0, 2},
                        Case{"later", 2, true, 0, 0}, Case{"after a login", 1, false, 0, 0}}) {
    Prefs::Set(keys::OnlinePlayCount, c.playCount);
    Prefs::Set(keys::OnlineTutorialAvailable, c.available);
    Guide().CheckOnlinecharacterSelect();
    // The first talk is read to its end before the second check, so the taps of the two are not
    // mixed.
    EXPECT_EQ(TapsToRead(), c.characterTaps) << c.what;
    Guide().CheckAfterMatchTutorial();
    EXPECT_EQ(TapsToRead(), c.afterMatchTaps) << c.what;
  }
}

TEST_F(GuideAloneTest, TheVersusScreenAndTheMatchWaitUntilTheirTalksAreRead) {
  int released = 0;
  ASSERT_TRUE(Guide().CheckBeforeMatchTutorial([&released] { ++released; }));
  TapScreen();
  // The talk has two lines: the first tap only moves on, the second closes it and releases the
  // screen.
  EXPECT_EQ(released, 0);
  TapScreen();
  EXPECT_EQ(released, 1);

  ASSERT_TRUE(Guide().CheckOnlineGameplayTutorial([&released] { ++released; }));
  EXPECT_EQ(TapsToRead(), 5);
  // The counter carries on from 1, so 2 means this callback ran exactly once.
  EXPECT_EQ(released, 2);

  Prefs::Set(keys::OnlinePlayCount, 1);
  EXPECT_FALSE(Guide().CheckBeforeMatchTutorial([&released] { ++released; }));
  EXPECT_FALSE(Talking());
}

TEST_F(GuideAloneTest, TheOnlineWheelTalksOnceEver) {
  Prefs::Set(keys::OnlinePlayCount, 7);
  Guide().CheckOnlineWheelOfChanceTutorial();
  // The mark is stored as the talk opens, before a line is read.
  EXPECT_TRUE(Prefs::Get(keys::OnlineWheelOfChanceTut2));
  EXPECT_EQ(TapsToRead(), 5);
  Guide().CheckOnlineWheelOfChanceTutorial();
  EXPECT_FALSE(Talking());
}

TEST_F(GuideAloneTest, TheMergedPartsNoticeIsShownOnceAndOnlyToPlayersOfTheSecondPart) {
  Guide().CheckForDonutLevelsCombinedAlert();
  EXPECT_FALSE(Talking());
  // A check that shows nothing must leave no mark, or the notice would be lost once a level of the
  // second part is completed.
  EXPECT_TRUE(Prefs::Get(keys::isDonutLevelsCombinedAlerted).empty());
  Game().player.DonutMode2FaCompletedLevels = {"f03-0"};
  Guide().CheckForDonutLevelsCombinedAlert();
  EXPECT_TRUE(Mentions("ادغام"));
  EXPECT_EQ(Prefs::Get(keys::isDonutLevelsCombinedAlerted), "done");
  TapScreen();
  Guide().CheckForDonutLevelsCombinedAlert();
  EXPECT_FALSE(Talking());
}

}  // namespace
}  // namespace tarvix::testing
