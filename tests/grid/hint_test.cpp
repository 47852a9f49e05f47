#include "engine/ui/graphic.h"
#include "engine/ui/toast.h"
#include "engine/text/persian.h"
#include "grid/DonutGameplayScripts.h"
#include "grid_screen_fixture.h"

namespace tarvix::testing {
namespace {

TEST_F(GridScreenTest, LetterHintIsPaidAtItsPriceAndRefusedBelowButAlwaysReported) {
  struct Case { int coins; bool given; int after; };
  for (const Case& c : {Case{30, true, 0}, Case{29, false, 29}}) {
    Open(GameplayModes::DonutMode_1, 4);
    Coins() = c.coins;
    const int events = EventsWith("LetterHint");
    Hints().LetterHint();
    EXPECT_FALSE(HintsEnabled());
    runtime.Advance(0.6);
    EXPECT_EQ(Coins(), c.after);
    int fixed = 0;
    for (const Donut* tile : Board().donutList) fixed += tile->Isfixed();
    EXPECT_EQ(fixed, c.given ? 1 : 0) << c.coins;
    EXPECT_EQ(EventsWith("LetterHint"), events + 1) << c.coins;
    EXPECT_EQ(EventsWith("DonutMode_1HelpUsed"), events + 1);
    EXPECT_TRUE(HintsEnabled());
    // A refusal says what the hint costs.
    const engine::Toast* toast = runtime.toasts().current();
    EXPECT_EQ(toast != nullptr && toast->text == engine::PersianDisplay("سکه کافی نداری: این راهنما 30 سکه است"),
              !c.given) << c.coins;
  }
}

TEST_F(GridScreenTest, TheOtherHintsArePaidAtTheirPriceAndRefusedOneCoinShortUnreported) {
  struct Case { const char* helpType; void (HintScript::*press)(); int price; };
  for (const Case& c : {Case{"WordHint", &HintScript::WordHint, 60}, Case{"ShuffleHint", &HintScript::ShuffleHint, 50},
                        Case{"MeaningHint", &HintScript::MeaningHint, 90}}) {
    for (const bool enough : {true, false}) {
      Open(GameplayModes::DonutMode_1, 4);
      Coins() = enough ? c.price : c.price - 1;
      const std::vector<std::string> before = Letters();
      const int events = EventsWith(c.helpType);
      (Hints().*c.press)();
      runtime.Advance(0.6);  // long enough for a move to land, short of a finished level's reward
      EXPECT_EQ(Coins(), enough ? 0 : c.price - 1) << c.helpType << " " << enough;
      EXPECT_EQ(EventsWith(c.helpType), events + (enough ? 1 : 0)) << c.helpType << " " << enough;
      if (!enough) {
        EXPECT_EQ(Letters(), before) << c.helpType;
      }
    }
  }
}

TEST_F(GridScreenTest, TheTutorialGivesHintsForNothing) {
  Open(GameplayModes::DonutMode_1, 4);
  Coins() = 0;
  Hints().isTutorial = true;
  Hints().ShuffleHint();
  runtime.Advance(1.2);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(EventsWith("ShuffleHint"), 1);
}

TEST_F(GridScreenTest, LetterHintBringsTheFirstLooseCarrierOfTheLetterAndTradesPlaces) {
  Open(GameplayModes::DonutMode_1, 4);
  Arrange({"ج", "پ", "ن", "ه", "ر"});
  // Position 3 needs ج: the tile at position 1 carries it and moves in; position 3's ن goes to 1.
  Hints().DiscoverOneLetter(2, false);
  runtime.Advance(0.5);
  EXPECT_EQ(Tile(3).text(), "ج");
  EXPECT_TRUE(Tile(3).Isfixed());
  EXPECT_EQ(Tile(1).text(), "ن");
  EXPECT_FALSE(Tile(1).Isfixed());

}

TEST_F(GridScreenTest, LetterHintOnATargetAlreadyOnItsLetter) {
  Open(GameplayModes::DonutMode_1, 4);
  Arrange({"ن", "پ", "ه", "ر", "ج"});
  Hints().DiscoverOneLetter(3, false);  // position 4 needs ر and has it: fixed where it stands
  runtime.Advance(0.5);
  EXPECT_EQ(Tile(4).text(), "ر");
  EXPECT_TRUE(Tile(4).Isfixed());

  // An earlier loose tile with the same letter is the one moved in; the two trade places.
  Arrange({"ه", "پ", "ج", "ر", "ه"});
  Donut& earlier = Tile(1);
  Donut& target = Tile(5);
  Hints().DiscoverOneLetter(4, false);
  runtime.Advance(0.5);
  EXPECT_EQ(earlier.Index, 5);
  EXPECT_TRUE(earlier.Isfixed());
  EXPECT_EQ(target.Index, 1);
  EXPECT_FALSE(target.Isfixed());
}

TEST_F(GridScreenTest, WordHintFixesPlacedLettersAtOnceAndWaitsAfterEachMovedOne) {
  Open(GameplayModes::DonutMode_1, 4);
  Arrange({"پ", "ن", "ر", "ج", "ه"});  // پ, ن and ه already stand in place
  Coins() = 60;
  Hints().WordHint();
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Tile(1).Isfixed() && Tile(2).Isfixed());
  EXPECT_EQ(Tile(3).text(), "ج");  // the first moved letter, at once
  EXPECT_FALSE(Tile(5).Isfixed());  // waiting half a second before going on
  runtime.Advance(0.55);
  EXPECT_TRUE(Tile(4).Isfixed());
  runtime.Advance(0.6);
  EXPECT_TRUE(Board().AllFixed());
  EXPECT_EQ(Letters(), (std::vector<std::string>{"پ", "ن", "ج", "ر", "ه"}));
  EXPECT_EQ(Board().foundWords, (std::vector<std::string>{"پنجره"}));
}

TEST_F(GridScreenTest, ShuffleSwapsHalfTheLooseTilesRoundedDown) {
  struct Case { int level; int fixedBefore; int swaps; };
  // Level 4 has five loose tiles; level 1 fixes two of its three first; level 3 has its middle given.
  for (const Case& c : {Case{4, 0, 2}, Case{1, 2, 0}, Case{3, 0, 1}}) {
    Open(GameplayModes::DonutMode_1, c.level);
    if (c.level == 3) Arrange({"د", "ا", "ب"});
    for (int i = 1; i <= c.fixedBefore; ++i) Tile(i).SetIsfixed(true);
    Coins() = 50;
    const std::vector<std::string> before = Letters();
    Hints().ShuffleHint();
    EXPECT_EQ(Coins(), 0) << c.level;
    runtime.Advance(0.5 * c.swaps + 0.1);
    const std::vector<std::string> after = Letters();
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i) moved += before[i] != after[i];
    EXPECT_EQ(moved, 2 * c.swaps) << c.level;
    if (c.level == 3) {
      EXPECT_TRUE(Tile(1).Isfixed() && Tile(3).Isfixed());  // both landed on their letters
    }
  }
}

TEST_F(GridScreenTest, TheSecondMeaningHintOfALevelIsFreeAndTheNextLevelChargesAgain) {
  Open(GameplayModes::DonutMode_1, 2);
  Coins() = 200;
  Hints().MeaningHint();
  EXPECT_EQ(Coins(), 110);
  EXPECT_TRUE(DonutGameplayScripts::instance->meaningPanel->activeSelf());
  EXPECT_EQ(DonutGameplayScripts::instance->meaningBoxes[1]->text, engine::PersianDisplay("آموختنی"));
  EXPECT_FALSE(DonutGameplayScripts::instance->meaningBoxes[2]->node().activeSelf());
  DonutGameplayScripts::instance->CloseMeaningsPanel();
  Hints().MeaningHint();
  EXPECT_EQ(Coins(), 110);
  EXPECT_EQ(EventsWith("MeaningHint"), 1);
  Board().LoadNextLevel();
  Hints().MeaningHint();
  EXPECT_EQ(Coins(), 20);
}

TEST_F(GridScreenTest, WithEveryTileFixedTheHintButtonsStayOff) {
  Open(GameplayModes::DonutMode_1, 1);
  for (Donut* tile : Board().donutList) tile->SetIsfixed(true);
  Hints().DisableHintButtons();
  Hints().EnableHintButtons();
  EXPECT_FALSE(HintsEnabled());
  // and they look it
  EXPECT_LT(Hints().LetterHintButton->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
}

}  // namespace
}  // namespace tarvix::testing
