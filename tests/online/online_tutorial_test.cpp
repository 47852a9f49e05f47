/*
 * Plays a new player's first online match and checks that the guide's talks hold both the
 * countdown and the match clock until they are tapped away. A talk is read through the next button
 * alone, so the time played between readings shows what stood still. The second test clears one
 * preference and expects silence.
 */
#include "story/TutorialScript.h"
#include "online_fixture.h"

namespace tarvix::testing {
namespace {

class OnlineGuideTest : public OnlineTest {
 protected:
  static bool Talking() { return TutorialScript::instance->isTalking(); }
  // Returns how many taps closed the talk, 0 when none was open. The cap of eight ends the loop if
  // a talk never closes.
  int Read() {
    int taps = 0;
    for (; Talking() && taps < 8; ++taps) TutorialScript::instance->nextButton->Click();
    return taps;
  }
};

TEST_F(OnlineGuideTest, TheFirstVisitIsTalkedThroughWhileTheCountdownAndTheMatchWait) {
  auto server = StartServer();
  SignUpDevice("rostam", 0, 0);
  FetchInitialData();
  OpenOnlineArea(true);
  ChooseType(MatchType::Normal);
  EXPECT_EQ(Read(), 2) << "the character screen's talk";

  Play(GetOpponentWebService::result.Ttf + 0.2);
  Settle();
  Play(2.2);
  ASSERT_TRUE(Shown(OnlineMenuManager::instance->beforeAfterMatchMenu));
  ASSERT_TRUE(Talking());
  // Longer than the 10 s countdown, which would have run out by now if it were moving.
  Play(12);
  EXPECT_FLOAT_EQ(BeforeAfterMatchMenu::instance->time, 10) << "the countdown waits for the talk";
  EXPECT_EQ(Read(), 2);
  Play(10.2);
  ASSERT_TRUE(Shown(OnlineMenuManager::instance->gameplayMenu));

  ASSERT_TRUE(Talking());
  const float clock = Match().timerScript->timerr;
  Play(5);
  EXPECT_FLOAT_EQ(Match().timerScript->timerr, clock) << "the match waits for the talk";
  EXPECT_EQ(Read(), 5);
  EXPECT_FALSE(Match().isTutorial);

  TraceNewWord();
  PlayToTheEnd();
  ASSERT_EQ(BeforeAfterMatchMenu::instance->outcome(), MatchOutcome::Win);
  EXPECT_EQ(Read(), 2) << "the result's talk after the first won match";
}

TEST_F(OnlineGuideTest, APlayerBackFromALoginHearsNoOnlineTalk) {
  auto server = StartServer();
  SignUpDevice("tahmineh", 0, 0);
  Prefs::Set(keys::OnlineTutorialAvailable, false);
  FetchInitialData();
  OpenOnlineArea(true);
  ChooseType(MatchType::Normal);
  EXPECT_FALSE(Talking());
}

}  // namespace
}  // namespace tarvix::testing
