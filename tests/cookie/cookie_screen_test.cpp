/*
 * Plays the word-connect screen from outside: pointer and key events go in, the virtual clock is
 * moved by frames or seconds, and the outcome is read from the screen's singletons, the player and
 * the stored preferences. Catalogs, progress and counters are written before Open, which builds
 * the screen from them. Cell numbers are those of the fixture's catalog: 4 to 6 and 13 to 15 for
 * the two ordinary words of the first level, 22 to 25 for its key word. Timed effects are checked
 * shortly before and after they are due.
 */
#include "Level_Scripts/LevelSelectManager.h"
#include "cookie/CupDummyAnswer.h"
#include "cookie/SharedCookieScripts.h"
#include "cookie/LineRendererCookie.h"
#include "cookie/CookieProgress.h"
#include "cookie_screen_fixture.h"
#include "engine/text/persian.h"
#include "engine/ui/toast.h"
#include "Popup_Scripts/AllLevelsFinishedPanel.h"
#include "hints/CoinsOfferPopup.h"
#include "hints/CookieHelpScript.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "rewards/WheelOfChance.h"
#include "story/StoryTeller.h"

namespace tarvix::testing {
namespace {

TEST_F(CookieScreenTest, TracedLettersShowTheWordAndALineAndAFoundWordTurnsItsTiles) {
  CookieGameplayScripts& screen = Open();
  std::vector<engine::Node*> letters = LettersOf("کاخ");
  // A frame runs after every pointer event, so the screen handles press, moves and release one by
  // one and the half-traced word can be inspected between them.
  runtime.input().PointerDown(ScreenPoint(*letters[0]));
  runtime.AdvanceFrames(1);
  runtime.input().PointerMove(ScreenPoint(*letters[1]));
  runtime.AdvanceFrames(1);
  EXPECT_EQ(screen.word, "کا");
  EXPECT_EQ(screen.currentWordText->text, engine::PersianDisplay("کا"));
  EXPECT_TRUE(screen.wordPlate->activeSelf());
  EXPECT_EQ(LineRendererCookie::instance->lineRenderer->points.size(), 3u);  // two letters and the finger
  runtime.input().PointerMove(ScreenPoint(*letters[2]));
  runtime.AdvanceFrames(1);
  runtime.input().PointerUp(ScreenPoint(*letters[2]));
  runtime.AdvanceFrames(1);

  // Cells 4, 5 and 6 hold the traced word. Cell 13 begins the other ordinary word and has to stay
  // hidden.
  EXPECT_TRUE(Discovered(4) && Discovered(5) && Discovered(6));
  EXPECT_FALSE(Discovered(13));
  EXPECT_EQ(screen.playerCorrectAnswers, (std::vector<std::string>{"کاخ"}));
  // The found word is stored at once, not when the level ends. Despite the key's name, the list
  // holds an ordinary answer here.
  EXPECT_EQ(cookie_progress::LoadWordList(keys::usedKeyAnswers), (std::vector<std::string>{"کاخ"}));
  EXPECT_TRUE(screen.word.empty());
  EXPECT_FALSE(screen.wordPlate->activeSelf());
  EXPECT_TRUE(LineRendererCookie::instance->lineRenderer->points.empty());
  EXPECT_EQ(LetterContainer::instance->allCookies[0]->look(), LetterLook::Correct);
}

TEST_F(CookieScreenTest, EnglishPlayerPlaysTheEnglishCatalogIntoTheEnglishList) {
  WriteContent("Levels/cookie-levels-en.json", R"([{"LevelId": "e04-a", "LevelNumber": 0, "Letters": ["t", "e", "a"],
    "Answers": ["tea", "eat"], "AnswersCellNumbers": ["4,5,6", "13,14,15"], "IsConnected": false}])");
  GameManager& game = Game();
  game.player.CookieModeLang = Lang::En;
  // The paths are set again after the player's language changes and before the screen opens, so
  // that the English catalog written above is the one loaded.
  game.SetFilePaths();
  game.selectedLang = Lang::En;
  CookieGameplayScripts& screen = Open();
  EXPECT_EQ(screen.levelScript.currentLevel.LevelId, "e04-a");
  TraceWord("tea");
  TraceWord("eat");
  // The result appears between 1.4 and 1.6 seconds after the last word, as the frontier test below
  // pins down.
  runtime.Advance(1.6);
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(game.player.CookieModeEnCompletedLevels, (std::vector<std::string>{"e04-a"}));
  // Progress is kept per language: finishing the English level must leave the Persian list
  // untouched.
  EXPECT_TRUE(game.player.CookieModeFaCompletedLevels.empty());
}

TEST_F(CookieScreenTest, MalformedLevelOpensAnEmptyBoardWithAToastAndIsNeverWon) {
  WriteContent("Levels/cookie-levels-fa.json", R"([{"LevelId": "f04-x", "LevelNumber": 0, "Letters": ["a", "b"],
    "Answers": ["ab"], "AnswersCellNumbers": ["4,five"]}])");
  Open();
  // An empty board has no hidden tile left, so a bare "all tiles found" test would call it won.
  // Two seconds is past the moment at which a real win shows its result.
  runtime.Advance(2);
  EXPECT_TRUE(TileManager::instance->allTiles.empty());
  EXPECT_NE(runtime.toasts().current(), nullptr);
  EXPECT_FALSE(ResultShown());
}

TEST_F(CookieScreenTest, ADragStartedOutsideTheLettersTracesNothing) {
  CookieGameplayScripts& screen = Open();
  std::vector<engine::Node*> letters = LettersOf("کاخ");
  // The press lands off the letters. The moves then cross all letters of a real answer in order,
  // so the place of the press is the one thing that can keep the word from counting.
  runtime.input().PointerDown({540, 1900});
  runtime.AdvanceFrames(1);
  for (engine::Node* letter : letters) {
    runtime.input().PointerMove(ScreenPoint(*letter));
    runtime.AdvanceFrames(1);
  }
  runtime.input().PointerUp(ScreenPoint(*letters.back()));
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(Discovered(4));
  EXPECT_TRUE(screen.playerCorrectAnswers.empty());
}

TEST_F(CookieScreenTest, KeyAnswerPaysOneSecondAfterItsTilesTurnAndOnlyTheFirstTimeEver) {
  Open();
  int before = Coins();
  TraceWord("کارخ");
  EXPECT_TRUE(Discovered(22) && Discovered(25));
  // The tiles have turned already, but the coins come later: none at 0.9 seconds, six at 1.1.
  // Paying together with the reveal would fail the first check.
  runtime.Advance(0.9);
  EXPECT_EQ(Coins(), before);
  runtime.Advance(0.2);
  EXPECT_EQ(Coins(), before + 6);

  TraceWord("کارخ");  // already found in this play: the duplicate case pays nothing
  EXPECT_EQ(LetterContainer::instance->allCookies[0]->look(), LetterLook::Hint);
  runtime.Advance(1.5);
  EXPECT_EQ(Coins(), before + 6);
  EXPECT_EQ(LetterContainer::instance->allCookies[0]->look(), LetterLook::Normal);  // after the shake
}

// The replay test further down covers the other half of the rule: there the same extra word leaves
// the counter at 0.
TEST_F(CookieScreenTest, ExtraWordsFillTheCupOnceOnTheFrontierLevelOnly) {
  CookieGameplayScripts& screen = Open();
  TraceWord("اخر");
  EXPECT_EQ(CupDummyAnswer::instance->counter, 1);
  EXPECT_EQ(Prefs::Get(keys::dummyAnswerCounter), 1);
  EXPECT_EQ(screen.playerDummyAnswers, (std::vector<std::string>{"اخر"}));
  TraceWord("اخر");
  TraceWord("کر");  // two letters are never an extra word
  // The counter stays at 1 for two different reasons: the first word was counted before, and the
  // second is too short although the catalog lists it as an extra word.
  EXPECT_EQ(CupDummyAnswer::instance->counter, 1);
  EXPECT_EQ(cookie_progress::LoadWordList(keys::lastLevelDummyAnswers), (std::vector<std::string>{"اخر"}));
  EXPECT_EQ(Prefs::Get(keys::firstTimeDummy), "done");
}

TEST_F(CookieScreenTest, FrontierLevelIsWonWithoutItsKeyAnswer) {
  Open();
  TraceWord("کاخ");
  TraceWord("خار");
  // Stopping at 1.4 and again at 1.6 seconds brackets the delay, so a result shown at once fails
  // as surely as one that comes late.
  runtime.Advance(1.4);
  EXPECT_FALSE(ResultShown());
  runtime.Advance(0.2);
  ASSERT_TRUE(ResultShown());
  EXPECT_EQ(Game().player.CookieModeFaCompletedLevels, (std::vector<std::string>{"f04-a"}));
  // The level is completed, but false records that its key word is still to be found. The replay
  // test below starts from this same value.
  EXPECT_EQ(Game().cookieFaLevelStatus.at(0), false);
}

TEST_F(CookieScreenTest, NextButtonOpensLevelSelectAndThePickedLevelLoadsOnTheSameScreen) {
  CookieGameplayScripts& screen = Open();
  TraceWord("کاخ");
  TraceWord("خار");
  runtime.Advance(1.6);
  ASSERT_TRUE(ResultShown());
  screen.LoadNextLevel();
  // Two frames let the result popup close and level select open before either is checked.
  runtime.AdvanceFrames(2);
  EXPECT_FALSE(ResultShown());
  ASSERT_TRUE(screen.levelSelect->node().activeInHierarchy());
  // OpenLevel counts from 1, so 2 means the catalog's LevelNumber 1, which is "f04-b".
  screen.levelSelect->OpenLevel(2);
  runtime.Advance(0.5);
  EXPECT_EQ(screen.levelScript.currentLevel.LevelId, "f04-b");
  // The new level has one word of three cells. The ten tiles of the first level must be gone,
  // since the same screen is used again without loading the scene.
  EXPECT_EQ(TileManager::instance->allTiles.size(), 3u);
  EXPECT_TRUE(screen.playerCorrectAnswers.empty());
}

TEST_F(CookieScreenTest, NextLevelIsTheFirstWithNothingCompletedElseTheOneAfterTheCurrent) {
  CookieGameplayScripts& screen = Open(3);
  CookieLevelScript& levels = screen.levelScript;
  // With nothing completed the choice falls back to the first level, even though the screen stands
  // on the third.
  EXPECT_TRUE(levels.LoadNextLevel(screen.allCookieLevels, {}));
  EXPECT_EQ(levels.currentLevel.LevelId, "f04-a");
  EXPECT_TRUE(levels.LoadNextLevel(screen.allCookieLevels, {"f04-a", "f04-b", "f04-c"}));
  EXPECT_EQ(levels.currentLevel.LevelId, "f04-b");  // a replay goes on from where it is
  // From "f04-b" this moves on to "f04-c" although "f04-b" is not in the completed list: once the
  // list holds something, the step is taken from the current level.
  levels.LoadNextLevel(screen.allCookieLevels, {"f04-a"});
  EXPECT_FALSE(levels.LoadNextLevel(screen.allCookieLevels, {"f04-a"}));  // past the last level
  // A failed step keeps the current level, so the screen still has a valid one behind the panel.
  EXPECT_EQ(levels.currentLevel.LevelId, "f04-c");
  EXPECT_TRUE(AllLevelsFinishedPanel::instance->shown());
}

TEST_F(CookieScreenTest, ReplayShowsNormalWordsSolvedAndRequiresTheMissingKeyAnswer) {
  Game().player.CookieModeFaCompletedLevels = {"f04-a"};
  // Both records are needed before opening: the completed list makes this a replay, and the false
  // status says the key word is still missing.
  Game().SaveCookieLevelStatus(0, false, "Fa");
  CookieGameplayScripts& screen = Open(1);
  EXPECT_TRUE(Discovered(4) && Discovered(15));
  EXPECT_FALSE(Discovered(22));
  EXPECT_EQ(screen.playerCorrectAnswers, (std::vector<std::string>{"کاخ", "خار"}));
  // The ordinary words are already shown, so a rule that looked at them alone would declare a win
  // by now. The key word has to be traced first.
  runtime.Advance(2);
  EXPECT_FALSE(ResultShown());

  TraceWord("اخر");  // an extra word on a replay counts nothing
  EXPECT_EQ(CupDummyAnswer::instance->counter, 0);
  TraceWord("کارخ");
  runtime.Advance(1.6);
  EXPECT_TRUE(ResultShown());
}

TEST_F(CookieScreenTest, CellsRevealedOnTheFrontierLevelSurviveARestartOfThatLevelOnly) {
  Game().player.CoinCount = 500;
  Open();
  CookieHelpScript::instance->GetHelp();
  CookieHelpScript::instance->GetHelp();
  // Two hints open the first cell of each ordinary word, 4 and then 13, and the stored text keeps
  // them in the order they were revealed.
  EXPECT_EQ(Prefs::Get(keys::savedDiscovered), "4,13");

  // A restart of the game: nothing in memory, the stores read back from their files.
  CookieGameplayScripts::savedDiscovered.clear();
  // The list in memory and the open store are both dropped. If either stayed, the cells could come
  // back without ever having been written to a file.
  engine::Preferences::Close();
  Open();
  EXPECT_TRUE(Discovered(4) && Discovered(13));
  EXPECT_FALSE(Discovered(5));

  Game().player.CookieModeFaCompletedLevels = {"f04-a"};  // level 1 is done: level 2 is the frontier
  Game().SaveCookieLevelStatus(0, true, "Fa");
  Open(1);  // a status of true replays afresh
  // The finished level opens with its cells hidden, and the saved ones belong to the frontier play
  // alone. Replaying must neither use that list nor overwrite it, which the next check confirms.
  EXPECT_FALSE(Discovered(4) || Discovered(13));
  EXPECT_EQ(Prefs::Get(keys::savedDiscovered), "4,13");
}

TEST_F(CookieScreenTest, LetterHintCostsFiftyAndCompletesAWordOnItsLastLetter) {
  // Exactly the price of one hint: the first must be granted with nothing left over, and the
  // second refused.
  Game().player.CoinCount = 50;
  CookieGameplayScripts& screen = Open();
  TraceWord("کا");  // wrong: a two-letter word that is not on the board
  CookieHelpScript::instance->GetHelp();
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Discovered(4));
  CookieHelpScript::instance->GetHelp();
  EXPECT_FALSE(Discovered(13));  // refused with no coins, and told so
  ASSERT_TRUE(CoinsOfferPopup::instance->shown());
  EXPECT_EQ(CoinsOfferPopup::instance->bodyText->text,
            engine::PersianDisplay("این راهنما 50 سکه است. هدیه‌های فروشگاه سکه می‌دهند."));
  CoinsOfferPopup::instance->Close();

  // In tutorial mode hints cost nothing, which is why the next ones work with no coins and the
  // balance stays at 0.
  CookieHelpScript::instance->isTutorial = true;
  for (int i = 0; i < 4; ++i) CookieHelpScript::instance->GetHelp();  // 13, 5, 14, 6
  EXPECT_EQ(Coins(), 0);
  // Hints take turns between the ordinary words: 4, 13, 5, 14, 6. Cell 6 is the last of the first
  // word, which then counts as found without being traced. The other word still lacks 15, so it is
  // not in the list.
  EXPECT_EQ(screen.playerCorrectAnswers, (std::vector<std::string>{"کاخ"}));
}

// A hint refused for coins offers the shop: the back key closes the offer and stays on the level;
// its shop button leaves for the menu, which is to open on its shop page.
TEST_F(CookieScreenTest, TooFewCoinsForAHintOfferTheShop) {
  // Below the price of 50, so the hint is refused before anything is paid and the ten coins must
  // still be there afterwards.
  Game().player.CoinCount = 10;
  Open();
  CookieHelpScript::instance->GetHelp();
  EXPECT_EQ(Coins(), 10);
  ASSERT_TRUE(CoinsOfferPopup::instance->shown());
  runtime.input().KeyDown(engine::Key::Back);
  runtime.AdvanceFrames(1);
  runtime.input().KeyUp(engine::Key::Back);
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(CoinsOfferPopup::instance->shown());
  EXPECT_EQ(runtime.toasts().current(), nullptr);  // the press closed the offer, not a step towards leaving
  EXPECT_EQ(runtime.scenes().activeSceneName(), kCookieModeScene);

  CookieHelpScript::instance->GetHelp();
  // Set to true beforehand so that the check for false at the end proves the shop button cleared
  // it, rather than finding it unset all along.
  Game().backToLevelSelect = true;
  CoinsOfferPopup::instance->GoToShop();
  runtime.AdvanceFrames(3);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
  EXPECT_TRUE(MainMenuScript::openOnShop);
  EXPECT_FALSE(Game().backToLevelSelect);  // the shop, not level select
}

TEST_F(CookieScreenTest, ShuffleWaitsForNoTraceAndLaysTheLettersOutAgain) {
  Open();
  std::vector<engine::Node*> letters = LettersOf("کا");
  const engine::Ref<engine::Node> traced = letters[0];  // the shuffle replaces the letters
  runtime.input().PointerDown(ScreenPoint(*letters[0]));
  runtime.AdvanceFrames(1);
  CookieHelpScript::instance->ShuffleCookies();
  runtime.Advance(0.5);
  // The reference turns null when its node is destroyed, so it can be asked after a shuffle, when
  // the raw pointer may dangle. The pointer is used again below only because this check has
  // passed.
  ASSERT_NE(traced.get(), nullptr);
  EXPECT_FALSE(traced->isDestroyed());
  runtime.input().PointerUp(ScreenPoint(*letters[0]));
  runtime.AdvanceFrames(1);

  CookieHelpScript::instance->ShuffleCookies();
  // With the finger lifted the shuffle goes through: the old node is gone, four letters exist
  // again, and 0.7 seconds is enough for the first to rest exactly at its place on the wheel.
  runtime.Advance(0.7);
  EXPECT_EQ(traced.get(), nullptr);
  ASSERT_EQ(LetterContainer::instance->allCookies.size(), 4u);
  EXPECT_EQ(LetterContainer::instance->allCookies[0]->node().localPosition.y,
            LetterContainer::instance->wheelWidth / 3.1f);
}

TEST_F(CookieScreenTest, CupReleaseFromSevenOfFiveLeavesTwoTowardTheSecondPrize) {
  // More than the first prize needs, and stored before the screen opens, so the cup must find
  // itself full from the start and shake.
  Prefs::Set(keys::dummyAnswerCounter, 7);
  Open();
  CupDummyAnswer& cup = *CupDummyAnswer::instance;
  EXPECT_TRUE(cup.isShaking);
  int before = Coins();
  cup.ReleasePrize();
  runtime.Advance(2);
  // Releasing takes off the prize's five and keeps the rest, 7 - 5 = 2, instead of starting from
  // zero. One prize released still leaves the next threshold at 5.
  EXPECT_EQ(cup.counter, 2);
  EXPECT_EQ(Prefs::Get(keys::dummyAnswerCounter), 2);
  EXPECT_EQ(Prefs::Get(keys::CupPrizeClaimedCount), 1);
  EXPECT_EQ(cup.currentCupPrizeCount, 5);
  EXPECT_EQ(Coins(), before + CupDummyAnswer::kPrizeCoins);
  EXPECT_FALSE(cup.isShaking);
  cup.ReleasePrize();  // 2 of 5: nothing
  runtime.Advance(2);
  EXPECT_EQ(cup.counter, 2);
}

TEST_F(CookieScreenTest, CupThresholdsFollowThePrizesReleased) {
  Game();
  // Pairs of prizes released and words needed for the next one. The pairs for 1 and 2 pin the
  // first rise, from 5 to 10, and those from 19 to 31 show the need staying at 50.
  const std::pair<int, int> cases[] = {{0, 5}, {1, 5}, {2, 10}, {5, 20}, {19, 50}, {20, 50}, {31, 50}};
  for (auto [claimed, need] : cases) {
    Prefs::Set(keys::CupPrizeClaimedCount, claimed);
    EXPECT_EQ(CupDummyAnswer::GetCupPrizeCount(), need) << claimed << " prizes released";
  }
}

TEST_F(CookieScreenTest, BackKeyTwiceWithinTwoSecondsLeavesAndLaterOnlyShowsTheToastAgain) {
  Open();
  runtime.input().KeyDown(engine::Key::Back);
  runtime.AdvanceFrames(1);
  runtime.input().KeyUp(engine::Key::Back);
  ASSERT_NE(runtime.toasts().current(), nullptr);
  // Longer than the two seconds in which a second press counts, so the next press is again a first
  // one and the screen must stay.
  runtime.Advance(3);
  runtime.input().KeyDown(engine::Key::Back);
  runtime.AdvanceFrames(1);
  runtime.input().KeyUp(engine::Key::Back);
  runtime.AdvanceFrames(3);
  EXPECT_EQ(runtime.scenes().activeSceneName(), kCookieModeScene);
  // Still inside the two seconds opened by the press before, so this one leaves. The three frames
  // after it let the scene change take place.
  runtime.Advance(1);
  runtime.input().KeyDown(engine::Key::Back);
  runtime.AdvanceFrames(1);
  runtime.input().KeyUp(engine::Key::Back);
  runtime.AdvanceFrames(3);
  EXPECT_EQ(runtime.scenes().activeSceneName(), "MainMenu");
}

// Each panel takes the back key before the screen counts it towards leaving.
class CookieBackKeyTest : public CookieScreenTest {
 protected:
  // Press and release get a frame apiece, so calls in a row count as separate presses and not as
  // one key held down. No other time passes, which keeps them well within the two seconds for
  // leaving.
  void PressBack() {
    runtime.input().KeyDown(engine::Key::Back);
    runtime.AdvanceFrames(1);
    runtime.input().KeyUp(engine::Key::Back);
    runtime.AdvanceFrames(1);
  }
  bool StillPlaying() { return runtime.scenes().activeSceneName() == kCookieModeScene; }
};

TEST_F(CookieBackKeyTest, AnUnspunWheelIsSpunAndPaysInsteadOfBeingLeft) {
  Open();
  WheelOfChance& wheel = *WheelOfChance::instance;
  wheel.CreatePrizeList(3);
  wheel.ShowWheel();
  const int coins = Coins();
  // The first press starts the spin. The other two arrive while it turns, and two presses in a row
  // would leave the screen if they were counted.
  PressBack();
  PressBack();
  PressBack();
  EXPECT_TRUE(StillPlaying());
  // The prize is settled as soon as the spin starts, so its amount can be read here and compared
  // with the coins paid once the wheel has stopped.
  ASSERT_TRUE(wheel.selectedPrize.has_value());
  const int prize = wheel.selectedPrize->Amount;
  runtime.Advance(7.5);  // five seconds of turning, two showing the prize
  EXPECT_EQ(Coins(), coins + prize);
  EXPECT_FALSE(wheel.wheelContainer->activeInHierarchy());
  EXPECT_EQ(runtime.toasts().current(), nullptr);  // no press was counted towards leaving
}

TEST_F(CookieBackKeyTest, AStoryEpisodeIsSkippedOnItsTitleCardAndStaysShut) {
  WriteContent("story/StoryJson.json", R"([{"EpisodeNumber": 0, "Title": "آغاز", "Place": "کافه", "Time": "none",
    "Dialogs": [{"Index": 0, "Text": "سلام", "SFX": "none", "LMR": "l", "Pos": "Happy",
                 "CharacterNameFa": "مازیار", "Character": "maziyar"}]}])");
  Open();
  StoryTeller& story = *StoryTeller::instance;
  story.ShowEpisode(0);
  ASSERT_TRUE(story.isActive);
  PressBack();
  // Skipping must also cancel the step already waiting behind the title card. Otherwise the speech
  // bubble would open later over a closed story, which the checks after the two seconds look for.
  EXPECT_FALSE(story.isActive);
  EXPECT_FALSE(story.overlay->activeInHierarchy());
  runtime.Advance(2);  // past the moment the title card hands over to the lines
  EXPECT_FALSE(story.speechBubble->activeInHierarchy());
  EXPECT_FALSE(story.skipButton->activeInHierarchy());
  EXPECT_TRUE(StillPlaying());
  EXPECT_EQ(runtime.toasts().current(), nullptr);
}

TEST_F(CookieBackKeyTest, PastTheLastLevelAPanelSaysSoAndTheBackKeyClosesIt) {
  Game().player.CookieModeFaCompletedLevels = {"f04-a", "f04-b", "f04-c"};
  // The third level is the last in the catalog, so asking for the next one has nowhere to go and
  // brings up the panel.
  CookieGameplayScripts& screen = Open(3);
  screen.LoadNextLevel();
  runtime.AdvanceFrames(2);
  AllLevelsFinishedPanel& finished = *AllLevelsFinishedPanel::instance;
  ASSERT_TRUE(finished.shown());
  EXPECT_EQ(finished.titleText->text, engine::PersianDisplay("همه‌ی مرحله‌ها را تمام کرده‌اید!"));
  EXPECT_EQ(screen.levelScript.currentLevel.LevelId, "f04-c");
  PressBack();
  EXPECT_FALSE(finished.shown());
  EXPECT_TRUE(StillPlaying());
  EXPECT_EQ(runtime.toasts().current(), nullptr);
}

TEST_F(CookieBackKeyTest, TheRatingPopupClosesAndOnlyThenDoesTheScreenAskTwice) {
  Open();
  SharedCookieScripts::instance->ShowRatePopup();
  // Closing the popup uses up this press. Had it also counted towards leaving, the toast would be
  // showing and the next press would already leave.
  PressBack();
  EXPECT_FALSE(SharedCookieScripts::instance->ratePanel->activeInHierarchy());
  EXPECT_EQ(runtime.toasts().current(), nullptr);
  PressBack();
  EXPECT_NE(runtime.toasts().current(), nullptr);
  PressBack();
  runtime.AdvanceFrames(3);
  EXPECT_FALSE(StillPlaying());
}

}  // namespace
}  // namespace tarvix::testing

namespace tarvix::testing {
namespace {

// Follows one reveal over time. A test triggers it, sets elapsed to the reveal's present age and
// then names absolute moments through At.
class TileRevealTest : public CookieScreenTest {
 protected:
  CookieTile& Tile(int cell) { return *TileManager::instance->FindTile(cell); }
  engine::Node& Letter(int cell) { return Tile(cell).letterText->node(); }
  engine::Node& Marker(int cell) { return *Tile(cell).keyLetterSprite; }
  // Runs the clock up to `t` seconds after the reveal started.
  void At(double t) {
    // Moves by the difference alone: At(0.12) followed by At(0.25) advances 0.13 seconds. Moments
    // must therefore be given in rising order.
    runtime.Advance(t - elapsed);
    elapsed = t;
  }
  double elapsed = 0;
};

TEST_F(TileRevealTest, OrdinaryLetterPopsToTwiceItsSizeAndBouncesBack) {
  Open();
  EXPECT_FLOAT_EQ(Tile(4).background->color.a, 1);  // an empty cell hides the stage behind the board
  TraceWord("کاخ");
  // The reveal began on the release, and one frame has passed since, so the clock of this test
  // starts at a sixtieth of a second.
  elapsed = 1.0 / 60;
  EXPECT_TRUE(Letter(4).activeInHierarchy());
  At(0.12);
  // At 0.12 seconds the letter is still growing, so the range rules out a jump straight to full
  // size. The peak of 2 comes at about 0.25 and the rest at 1 by 1.3 seconds.
  EXPECT_GT(Letter(4).localScale.x, 1.3f);
  EXPECT_LT(Letter(4).localScale.x, 1.9f);
  At(0.25);
  EXPECT_NEAR(Letter(4).localScale.x, 2.f, 0.1f);
  At(1.3);
  EXPECT_NEAR(Letter(4).localScale.x, 1.f, 0.02f);
}

TEST_F(TileRevealTest, KeyCellWonFirstTimeFlipsIntoACoinThatFliesToTheCoinBox) {
  Open();
  TraceWord("کارخ");
  elapsed = 1.0 / 60;
  // The letter waits behind its marker: it is hidden during the turn and shows by 0.75 seconds,
  // while the coin is still on the board.
  EXPECT_FALSE(Letter(22).activeInHierarchy());
  At(0.2);
  EXPECT_GT(Marker(22).rotationY, 30.f);
  At(0.45);
  EXPECT_LT(Marker(22).rotationY, 80.f);
  EXPECT_GT(Marker(22).rotationY, 0.f);
  EXPECT_FALSE(Letter(22).activeInHierarchy());
  At(0.75);
  EXPECT_TRUE(Letter(22).activeInHierarchy());
  EXPECT_TRUE(Marker(22).activeInHierarchy());
  At(1.3);
  EXPECT_FALSE(Marker(22).activeSelf());
  // The marker itself is the flying coin: it is switched off once it has reached the coin box, and
  // its last position shows that it arrived.
  EXPECT_EQ(Marker(22).worldPosition(), TileManager::instance->coinContainerPosition);
}

TEST_F(TileRevealTest, KeyCellShownOtherwiseShrinksItsMarkerFirst) {
  Open();
  // Revealed directly and not by tracing the word, so no coin is due. No frame has passed yet
  // either, which is why elapsed starts at 0 here.
  TileManager::instance->RevealRange({22});
  elapsed = 0;
  At(0.3);
  EXPECT_LT(Marker(22).localScale.x, 0.7f);
  EXPECT_FALSE(Letter(22).activeInHierarchy());
  At(0.6);
  EXPECT_FALSE(Marker(22).activeSelf());
  EXPECT_TRUE(Letter(22).activeInHierarchy());
}

TEST_F(CookieScreenTest, GoingBackOntoTheSecondToLastLetterUndoesTheLastStep) {
  CookieGameplayScripts& screen = Open();
  std::vector<engine::Node*> letters = LettersOf("کاخ");
  runtime.input().PointerDown(ScreenPoint(*letters[0]));
  runtime.AdvanceFrames(1);
  // The finger goes to the second letter, the third and back to the second. The return drops the
  // third letter and does not add the second twice, so "کاخ" becomes "کا".
  for (engine::Node* letter : {letters[1], letters[2], letters[1]}) {
    runtime.input().PointerMove(ScreenPoint(*letter));
    runtime.AdvanceFrames(1);
  }
  EXPECT_EQ(screen.word, "کا");
  // One stored point per letter still in the trace. The finger's own point, which the drawn line
  // adds, is not among them.
  EXPECT_EQ(LineRendererCookie::instance->archivedVertices.size(), 2u);
  runtime.input().PointerMove(ScreenPoint(*letters[0]));
  runtime.AdvanceFrames(1);
  EXPECT_EQ(screen.word, "ک");
  runtime.input().PointerUp(ScreenPoint(*letters[0]));
  runtime.AdvanceFrames(1);
  EXPECT_EQ(letters[0]->GetComponent<CookieLetter>()->look(), LetterLook::Wrong);  // a one-letter word is judged
}

}  // namespace
}  // namespace tarvix::testing
