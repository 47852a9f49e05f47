// The online wheel after won pro and VIP matches, against the real server: the package on the
// segments, the spin landing on the server's prize, paid respins and their refund, the prize
// granted, and the VIP game word's letters.
#include <cmath>
#include <numeric>
#include <set>

#include "WebService_Scripts/WebServices/SpinWheelWebServices.h"
#include "online/OnlineWheelOfChance.h"
#include "online/OnlineWheelRules.h"
#include "rewards/WheelRules.h"
#include "engine/ui/toast.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"
#include "story/TutorialScript.h"
#include "online_fixture.h"

namespace tarvix::testing {
namespace {

// Plays matches against a running server up to the wheel and offers the steps the tests share: win
// and claim, spin, and check where the wheel stopped.
class OnlineWheelTest : public OnlineTest {
 protected:
  // The result is static, so an answer left by an earlier test would otherwise pass for one of
  // this test's.
  OnlineWheelTest() { SpinWheelWebServices::result = {}; }

  // Gives an empty string when no toast is up, so a comparison fails instead of dereferencing
  // null.
  std::string Toast() { return runtime.toasts().current() ? runtime.toasts().current()->text : ""; }
  OnlineWheelOfChance& Wheel() { return *OnlineWheelOfChance::instance; }

  // Plays a match of `type` to a win (as many long words as the clock allows) and claims it;
  // a rematch has its type already.
  void WinAndClaim(MatchType type, bool rematch = false) {
    if (rematch) {
      BeforeAfterMatchMenu::instance->Rematch();
      Settle();
    } else {
      ChooseType(type);
    }
    ThroughVersusAndCountdown();
    while (Match().timerScript->timerr > 2 && WordLeft() && !HasFailure()) TraceNewWord();
    // Tracing ends with 2 s or less on the clock, when no word is left, or once a check has
    // failed, which keeps a broken trace from looping forever. The rest of the match is played out
    // here.
    PlayToTheEnd();
    // A fatal assertion returns from this helper only. A test that must not go on without a wheel
    // wraps the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(SendOnlineDataWebServices::result.Message, "Successful");
    ASSERT_EQ(BeforeAfterMatchMenu::instance->outcome(), MatchOutcome::Win);
    Click(BeforeAfterMatchMenu::instance->claimButton);
    ASSERT_TRUE(Shown(&Wheel().node())) << "claiming a pro or VIP win opens the wheel";
  }

  // Compares the level's DummyAnswers with playerCorrectAnswers. Without this stop WinAndClaim
  // would ask for one more word after the last had been found.
  bool WordLeft() {
    for (const std::string& word : Match().CurrentLevel().DummyAnswers)
      if (!Contains(Match().playerCorrectAnswers, word)) return true;
    return false;
  }

  // Presses spin, lets a respin's answer come, and waits out the 5 s turn.
  void Spin() {
    // Settling comes before the timed play, so a paid respin's answer is in before the turn is
    // waited out. The 0.3 s over the turn's length is slack for the frame in which it ends.
    Click(&Wheel().spinButton->node());
    Settle();
    Play(5.3);
  }

  // The stop lies inside the selected item's segment, at least 7 degrees from its borders.
  void ExpectStoppedOnThePrize() {
    ASSERT_TRUE(Wheel().selectedPrize.has_value());
    // The segment is the item's place in the shuffled package, not its Id, so it has to be looked
    // up after each opening.
    const auto segment = PrizeIndex(Wheel().package(), Wheel().selectedPrize->Id);
    ASSERT_TRUE(segment.has_value());
    // Whole turns drop out here. A rotation of 2302 leaves 142, which is segment 3 (135 to 180),
    // and 142 mod 45 puts the stop 7 degrees inside it, the nearest it may come to the border.
    const double angle = std::fmod(Wheel().wheel->rotationZ, 360.0);
    EXPECT_EQ(static_cast<int>(angle / 45), *segment) << angle;
    const double inSegment = std::fmod(angle, 45.0);
    // The 1e-3 absorbs floating-point rounding at the two limits, 7 and 45 - 7 = 38.
    EXPECT_GE(inSegment, 7 - 1e-3);
    EXPECT_LE(inSegment, 38 + 1e-3);
  }
};

TEST_F(OnlineWheelTest, AWonProMatchSpinsOnceOntoTheServersPrizeAndGrantsIt) {
  auto server = StartServer();
  SignUpDevice("tahmineh", 1000, 3);
  FetchInitialData();
  OpenOnlineArea();
  WinAndClaim(MatchType::Pro);
  // The first prize comes with the answer to the match result, so the wheel knows it before it
  // turns. Later prizes are read from SpinWheelWebServices instead.
  const WheelOfFortune& won = SendOnlineDataWebServices::result.WheelOfFortune;
  ASSERT_EQ(Wheel().package().size(), 8u);
  for (size_t i = 0; i < 8; ++i)
    EXPECT_EQ(Wheel().segmentLabels[i]->text, engine::PersianDisplay(Wheel().package()[i].Value)) << "labels follow the shuffle";
  EXPECT_EQ(Wheel().selectedPrize->Id, won.PrizeId);
  EXPECT_FALSE(Shown(&Wheel().acceptButton->node()));
  EXPECT_TRUE(Wheel().letterTiles.empty()) << "a pro match has no game word";

  const int coins = Coins();
  Spin();
  EXPECT_EQ(Coins(), coins) << "the first spin is free";
  ExpectStoppedOnThePrize();
  EXPECT_FALSE(Shown(&Wheel().spinButton->node())) << "a pro win has one spin";
  EXPECT_TRUE(Shown(&Wheel().acceptButton->node()));

  // Copied before accepting, so the checks below do not depend on what the wheel keeps once it has
  // closed.
  const WheelOfFortuneItem prize = *Wheel().selectedPrize;
  const int zerandi = Game().player.ZerandiCount;
  Click(&Wheel().acceptButton->node());
  EXPECT_FALSE(Shown(&Wheel().node()));
  EXPECT_FALSE(OnlineWheelOfChance::isWheelShown);
  // Type 3 is the empty item and its Value is not parsed, since std::stoi throws on text without a
  // number. For type 1 with a Value of "50" the coins rise by 50 and ZerandiCount stays as it was.
  const int amount = prize.Type == 3 ? 0 : std::stoi(prize.Value);
  EXPECT_EQ(Coins(), coins + (prize.Type == 1 ? amount : 0));
  EXPECT_EQ(Game().player.ZerandiCount, zerandi + (prize.Type == 2 ? amount : 0));
  // What the client added is what the server counted.
  LeaderboardWebServices::GetLeaderboard();
  // The leaderboard answer arrives while settling; read earlier, the result would not yet hold the
  // server's count.
  Settle();
  EXPECT_EQ(LeaderboardWebServices::result.Cookies, Game().player.ZerandiCount);

  // Opened again, the package lands in another order; empty items show no icon, whatever was there.
  for (int opening = 0; opening < 3; ++opening) {
    // Several openings give a segment the chance to hold an empty item after one with an icon, the
    // case in which a leftover icon would show.
    OnlineMenuManager::instance->ShowWheelOfFortune();
    for (size_t i = 0; i < 8; ++i) {
      const WheelOfFortuneItem& item = Wheel().package()[i];
      EXPECT_EQ(Shown(&Wheel().segmentIcons[i]->node()), item.Type != 3) << "segment " << i;
      if (item.Type == 1) {
        EXPECT_EQ(Wheel().segmentIcons[i]->picture, "coin");
      }
      if (item.Type == 2) {
        EXPECT_EQ(Wheel().segmentIcons[i]->picture, "zerandi");
      }
    }
    OnlineMenuManager::instance->HideWheelOfFortune();
  }
}

TEST_F(OnlineWheelTest, AVipWinRespinsTenTimesUpTheLadderThenHidesTheButton) {
  // Letters would end the respins early; this word is already complete, so none is offered.
  auto server = StartServer({{"OnlineConfig", {{"GameTime", 20}}}, {"LetterChance", 0}});
  SignUpDevice("bijan", 500000, 3);
  FetchInitialData();
  OpenOnlineArea();
  WinAndClaim(MatchType::VIP);
  // Read once the wheel is open, so the match's own costs are behind and only respins move the
  // balance from here on.
  const int afterFee = Coins();
  int coins = afterFee;
  Spin();
  ExpectStoppedOnThePrize();
  // kRespinPrices is read by respin number, so entry 1 is the price of the first paid turn. The
  // free spin before the loop is counted as well, which is why rotateCount ends at 1 + 10 = 11.
  for (int respin = 1; respin <= 10; ++respin) {
    ASSERT_TRUE(Shown(&Wheel().spinButton->node())) << respin;
    EXPECT_TRUE(Shown(Wheel().feeView));
    EXPECT_EQ(Wheel().feeText->text, engine::PersianDisplay(std::to_string(kRespinPrices[respin])));
    Spin();
    coins -= kRespinPrices[respin];
    EXPECT_EQ(Coins(), coins) << "respin " << respin;
    // Fatal, because the next line would otherwise compare the wheel with an answer that brought
    // no prize.
    ASSERT_EQ(SpinWheelWebServices::result.Message, "Successful");
    EXPECT_EQ(Wheel().selectedPrize->Id, SpinWheelWebServices::result.WheelOfFortune.PrizeId) << "the server's new prize";
    ExpectStoppedOnThePrize();
  }
  // The sum of entries 1 to 10 of the price table. A changed price breaks this figure even though
  // the loop above follows the table by itself.
  EXPECT_EQ(coins, afterFee - 188800) << "100 up to 100000";
  EXPECT_EQ(Wheel().rotateCount, 11);
  EXPECT_FALSE(Shown(&Wheel().spinButton->node())) << "no eleventh respin";
  EXPECT_TRUE(Shown(&Wheel().acceptButton->node()));
}

TEST_F(OnlineWheelTest, ARespinWithTooFewCoinsIsNotOffered) {
  auto server = StartServer({{"OnlineConfig", {{"GameTime", 20}}}, {"LetterChance", 0}});
  SignUpDevice("manijeh", 1000, 3);
  FetchInitialData();
  OpenOnlineArea();
  WinAndClaim(MatchType::VIP);
  // One coin below the first respin's price, the highest balance that must still be refused.
  Game().player.CoinCount = 99;  // a prize won is only added on accepting it
  Spin();
  EXPECT_TRUE(Shown(&Wheel().spinButton->node()));
  EXPECT_FALSE(Wheel().spinButton->interactable) << "100 coins are needed";
  const int before = Wheel().selectedPrize->Id;
  // Called directly, past the disabled button, to show that the request refuses on its own: no
  // coin leaves, the prize stays and no turn is counted.
  Wheel().RequestRotate();
  Settle();
  EXPECT_EQ(Coins(), 99);
  EXPECT_EQ(Wheel().selectedPrize->Id, before);
  EXPECT_EQ(Wheel().rotateCount, 1);
}

TEST_F(OnlineWheelTest, ARespinThatGetsNoAnswerRefundsItsPriceAndKeepsThePreviousPrize) {
  auto server = StartServer({{"OnlineConfig", {{"GameTime", 20}}}, {"LetterChance", 0}});
  SignUpDevice("farangis", 5000, 3);
  FetchInitialData();
  OpenOnlineArea();
  WinAndClaim(MatchType::VIP);
  Spin();
  const WheelOfFortuneItem first = *Wheel().selectedPrize;
  const int coins = Coins();
  server.reset();  // the server goes down between the spins

  // Clicked here rather than through Spin, which would settle at once. The lines before Settle
  // check the state in between: the price is already taken, accepting is locked and the waiting
  // toast is up.
  Click(&Wheel().spinButton->node());
  EXPECT_EQ(Coins(), coins - 100);
  EXPECT_FALSE(Wheel().acceptButton->interactable) << "nothing to accept while the server is asked";
  EXPECT_EQ(Toast(), engine::PersianDisplay("در حال ارسال درخواست به سرور..."));
  // Cleared so that the toast read after settling can only be the one about the failure.
  runtime.toasts().Clear();
  Settle();
  EXPECT_EQ(Coins(), coins) << "the 100 coins come back";
  EXPECT_EQ(Toast(), engine::PersianDisplay("گردش مجدد با خطا مواجه شد"));
  EXPECT_EQ(Wheel().selectedPrize->Id, first.Id);
  // A failed respin is not counted, so the next try is still the first respin.
  EXPECT_EQ(Wheel().rotateCount, 1);
  EXPECT_TRUE(Wheel().acceptButton->interactable);
  EXPECT_TRUE(Wheel().spinButton->interactable) << "the respin can be tried again";

  const int zerandi = Game().player.ZerandiCount;
  Click(&Wheel().acceptButton->node());
  // The server is still down here, so the earlier prize has to be paid without asking it again.
  const int amount = first.Type == 3 ? 0 : std::stoi(first.Value);
  EXPECT_EQ(Coins(), coins + (first.Type == 1 ? amount : 0));
  EXPECT_EQ(Game().player.ZerandiCount, zerandi + (first.Type == 2 ? amount : 0));
}

TEST_F(OnlineWheelTest, LettersOfTheGameWordAreCollectedAcrossVipMatchesAndTheLastOneCongratulates) {
  const std::string congrat = "آفرین! رمز کامل شد";
  // A chance of 100 makes the letter certain, and a word of two letters needs exactly two wins,
  // one for each pass of the loop.
  auto server = StartServer({{"OnlineConfig", {{"GameTime", 20}}},
                             {"LetterChance", 100},
                             {"GameWords", {"آب"}},
                             {"CongratText", congrat}});
  SignUpDevice("gordieh", 5000, 3);
  FetchInitialData();
  OpenOnlineArea();
  for (int match = 0; match < 2; ++match) {
    // The second pass is a rematch. Stopping on a fatal failure matters because the tiles and the
    // prize read below exist only on an open wheel.
    ASSERT_NO_FATAL_FAILURE(WinAndClaim(MatchType::VIP, match == 1));
    const GameWord& word = GetOpponentWebService::result.GameWord;
    EXPECT_EQ(word.Word, "آب");
    ASSERT_EQ(Wheel().letterTiles.size(), 2u);
    // Tiles are stored from left to right while Persian reads from right to left, so tile 0 holds
    // the second letter of "آب".
    EXPECT_EQ(Wheel().letterTiles[0]->letter, "ب") << "the last letter is the leftmost tile";
    // None is lit in the first pass and one in the second: the letter won in the first match
    // returns with the next opponent record.
    EXPECT_EQ(std::count_if(Wheel().letterTiles.begin(), Wheel().letterTiles.end(), [](auto* t) { return t->isActive; }),
              match) << "lit from the opponent record's progress";
    Spin();
    // Type 0 is a letter. It is neither coins nor zerandi, so this test compares no balance.
    ASSERT_EQ(Wheel().selectedPrize->Type, 0) << "a certain letter";
    EXPECT_FALSE(Shown(&Wheel().spinButton->node())) << "a letter ends the respins";
    EXPECT_TRUE(Shown(Wheel().letterView));
    Click(&Wheel().acceptButton->node());
    const bool last = match == 1;
    // Checked before time moves on, so the congratulation must open on the accepting click itself,
    // while the wheel is still up.
    EXPECT_EQ(Shown(OnlineMenuPopupManager::instance->congratPopup), last);
    Play(2.1);
    EXPECT_FALSE(Shown(&Wheel().node())) << "the wheel closes 2 s after a letter";
  }
  EXPECT_EQ(OnlineMenuPopupManager::instance->congratText->text, engine::PersianDisplay(congrat));
}

// The guide's wheel talk, on the real screens: over the first VIP wheel only, above the spin
// button, read on by taps or the back key, and the wheel free to play after it.
class OnlineWheelGuideTest : public OnlineWheelTest {
 protected:
  static TutorialScript& Guide() { return *TutorialScript::instance; }
  static bool Talking() { return Guide().isTalking(); }
  // Taps the screen at the node's position, so whatever lies on top there receives the tap; Click
  // names its button and would get past a covering talk. Press and release fall in separate
  // frames, so both are seen by the input handling.
  void PointerAt(const engine::Node& node) {
    const engine::Vec2 at = engine::CanvasToScreen(node.worldPosition().xy());
    runtime.input().PointerDown(at);
    runtime.AdvanceFrames(1);
    runtime.input().PointerUp(at);
    runtime.AdvanceFrames(1);
  }
  // The key goes down and up in separate frames, as the pointer does above, so one call counts as
  // one press.
  void PressBack() {
    runtime.input().KeyDown(engine::Key::Back);
    runtime.AdvanceFrames(1);
    runtime.input().KeyUp(engine::Key::Back);
    runtime.AdvanceFrames(1);
  }
};

TEST_F(OnlineWheelGuideTest, TheFirstVipWheelIsTalkedThroughOnceAndThenPlaysAsUsual) {
  auto server = StartServer({{"OnlineConfig", {{"GameTime", 20}}}, {"LetterChance", 0}});
  SignUpDevice("gordafarid", 5000, 3);
  FetchInitialData();
  OpenOnlineArea(true);
  ASSERT_NO_FATAL_FAILURE(WinAndClaim(MatchType::VIP));
  ASSERT_TRUE(Talking()) << "the wheel's talk on its first opening";
  EXPECT_EQ(Guide().bubbleText->text, engine::PersianDisplay("چقدر عالی، اولین بردت رو در \nاین بخش تبریک می گم"));
  // The flag is set as soon as the talk opens, not when its last line has been read.
  EXPECT_TRUE(Prefs::Get(keys::OnlineWheelOfChanceTut2));

  // A tap on the spin button under the talk reads on; the wheel does not turn.
  PointerAt(Wheel().spinButton->node());
  EXPECT_EQ(Wheel().rotateCount, 0);
  EXPECT_FALSE(Wheel().isRotating);
  EXPECT_NE(Guide().bubbleText->text.find(engine::PersianDisplay("جایزه")), std::string::npos) << "the second line";
  PressBack();
  EXPECT_NE(Guide().bubbleText->text.find(engine::PersianDisplay("حروف")), std::string::npos) << "the back key reads on";
  EXPECT_TRUE(Shown(&Wheel().node()));
  // The talk has five lines. The tap led to the second and the back key to the third; these two
  // presses reach the fifth, and the tap after them closes it.
  PressBack();
  PressBack();
  ASSERT_TRUE(Talking());
  PointerAt(Wheel().spinButton->node());  // the last line, "good luck"
  EXPECT_FALSE(Talking());
  EXPECT_FALSE(Shown(Guide().panel));

  // After the talk the back key leaves the wheel up, and the spin button turns it.
  PressBack();
  EXPECT_TRUE(Shown(&Wheel().node()));
  EXPECT_EQ(engine::Runtime::Current().scenes().activeSceneName(), kOnlineGameplayScene);
  // The same tap on the same spot as during the talk. This time nothing covers the button, so the
  // turn is counted.
  PointerAt(Wheel().spinButton->node());
  EXPECT_EQ(Wheel().rotateCount, 1);
  Play(5.3);
  Click(&Wheel().acceptButton->node());
  ASSERT_FALSE(Shown(&Wheel().node()));

  // A rematch opens a second VIP wheel for the same player, so only the stored flag can keep the
  // guide quiet.
  ASSERT_NO_FATAL_FAILURE(WinAndClaim(MatchType::VIP, true));
  EXPECT_FALSE(Talking()) << "the talk is told once";
}

TEST_F(OnlineWheelGuideTest, AProWheelAndAPlayerBackFromALoginHearNoWheelTalk) {
  auto server = StartServer({{"OnlineConfig", {{"GameTime", 20}}}, {"LetterChance", 0}});
  SignUpDevice("esfandiar", 5000, 3);
  FetchInitialData();
  OpenOnlineArea(true);
  ASSERT_NO_FATAL_FAILURE(WinAndClaim(MatchType::Pro));
  EXPECT_FALSE(Talking());
  EXPECT_FALSE(Prefs::Get(keys::OnlineWheelOfChanceTut2)) << "kept for the first VIP wheel";

  Spin();
  Click(&Wheel().acceptButton->node());
  // The wheel talk has not been used up by the pro match, so the silence on the VIP wheel below
  // comes from this preference.
  Prefs::Set(keys::OnlineTutorialAvailable, false);
  // WinAndClaim chooses a match type unless it is a rematch, and this goes back to where that
  // choice is made.
  OnlineMenuManager::instance->GoToInitialOnlineLoadingMenu();
  ASSERT_NO_FATAL_FAILURE(WinAndClaim(MatchType::VIP));
  EXPECT_FALSE(Talking());
}

// The wheel's arithmetic, without a match.
TEST(OnlineWheelRules, TheStopKeepsSevenDegreesInsideEverySegment) {
  // The stop is drawn anew on each call, so many draws per segment are needed to reach the edges
  // of its range.
  for (int segment = 0; segment < 8; ++segment)
    for (int draw = 0; draw < 200; ++draw) {
      const int angle = OnlineWheelStopAngle(segment);
      // 2160 is six full turns and also 48 segments, so it changes neither the segment nor the
      // remainder. An angle of 2305 gives 145 / 45 = 3 and 2305 % 45 = 10.
      EXPECT_EQ((angle - 2160) / 45, segment);
      EXPECT_GE(angle % 45, 7);
      EXPECT_LE(angle % 45, 38);
    }
  // The border cases of the draw itself.
  EXPECT_EQ(WheelStopAngle(45 * 3, 45), 2160 + 45 * 3 + 7);
  EXPECT_EQ(WheelStopAngle(45 * 3 + 43, 45), 2160 + 45 * 3 + 38);
  EXPECT_EQ(WheelStopAngle(45 * 3 + 20, 45), 2160 + 45 * 3 + 20);
}

TEST(OnlineWheelRules, TheShuffleReordersThePackageAndKeepsEveryItem) {
  std::vector<WheelOfFortuneItem> package(8);
  for (int i = 0; i < 8; ++i) package[i].Id = i + 1;
  std::set<std::vector<int>> orders;
  // The shuffle works in place, so each round starts from the order the last one left, and a lost
  // item would stay lost.
  for (int round = 0; round < 20; ++round) {
    ShufflePackage(package);
    std::vector<int> ids;
    for (const auto& item : package) ids.push_back(item.Id);
    // The ids 1 to 8 add up to 36. The count of distinct ids below catches what a sum misses, such
    // as 2 and 2 in place of 1 and 3.
    EXPECT_EQ(std::accumulate(ids.begin(), ids.end(), 0), 36);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 8u);
    orders.insert(ids);
  }
  // Eight items have 40320 orders, so 20 rounds seldom repeat one. Asking for at least 16 leaves
  // room for chance without letting a fixed order pass.
  EXPECT_GT(orders.size(), 15u) << "a different order on nearly every opening";
  // An Id that is not in the package gives no segment at all, which callers have to check before
  // using the index.
  EXPECT_EQ(PrizeIndex(package, 99), std::nullopt);
}

}  // namespace
}  // namespace tarvix::testing
