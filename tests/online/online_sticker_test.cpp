// The sticker bar of the before/after-match screen against the real server: packs bought for
// coins through the confirmation popup and kept by the server, stickers thrown and the simulated
// opponent's answers with their rules around the first match.
#include <set>

#include "Popup_Scripts/PromptBuyItemPopup.h"
#include "WebService_Scripts/WebServices/BuyItemWebService.h"
#include "online/StickerPackContainer.h"
#include "online_fixture.h"
#include "server/src/secrets.h"

namespace tarvix::testing {
namespace {

// Adds to the online fixture a way to stop on the before-match screen and to watch the stickers in
// flight. The helpers read screen singletons, so they are for use once the online area is open.
class OnlineStickerTest : public OnlineTest {
 protected:
  // These statics outlive a test, and a new fixture is built for each one, so clearing them here
  // keeps one test's pack or purchase out of the next.
  OnlineStickerTest() {
    StickerPackContainer::selectedAutoStickerPack = -1;
    StickerPackContainer::isSendingAutoSticker = false;
    BuyItemWebService::result = {};
  }

  // From the match type to the before-match screen, its countdown held so the test takes its time.
  void ToBeforeMatchScreen() {
    ChooseType(MatchType::Normal);
    // The opponent answer itself says how long the search lasts (Ttf); the test waits that long
    // and a little more, then 2.2 s for the screen to change.
    Play(GetOpponentWebService::result.Ttf + 0.2);
    Settle();
    Play(2.2);
    ASSERT_TRUE(Shown(OnlineMenuManager::instance->beforeAfterMatchMenu));
    // Holds the countdown, and is set only once the screen is known to be shown. Without it the
    // match would start while a test is still buying or throwing.
    BeforeAfterMatchMenu::instance->isTutorial = true;
  }

  StickerPackContainer& Bar() { return *StickerPackContainer::instance; }
  StickerPack& Pack(int index) { return *Bar().allStickerPacks.at(static_cast<size_t>(index)); }
  PromptBuyItemPopup& Prompt() { return *PromptBuyItemPopup::instance; }

  // Gives the pictures of the live stickers with this node name, in child order. Destroyed nodes
  // can still be among the children, so they are skipped.
  std::vector<std::string> Flying(std::string_view name) {
    std::vector<std::string> pictures;
    for (const auto& sticker : Bar().sentStickerContainer->children())
      if (sticker->name == name && !sticker->isDestroyed())
        pictures.push_back(sticker->GetComponentInChildren<engine::Image>()->picture);
    return pictures;
  }

  // Throws the first sticker `throws` times, 3 s apart; the opponent's stickers seen meanwhile.
  std::multiset<std::string> ThrowAndWatch(int throws) {
    // A multiset, because the same picture sent twice is two answers.
    std::multiset<std::string> answered;
    for (int i = 0; i < throws; ++i) {
      Click(&Bar().allStickerItems.front()->node());
      // 30 steps of 0.1 s make the 3 s between throws, short enough steps to see a sticker before
      // it fades.
      for (int step = 0; step < 30; ++step) {
        Settle(1);
        Play(0.1);
        for (const std::string& picture : Flying("OpponentSticker")) answered.insert(picture);
        // A counted sticker is renamed, or the next step would find it still flying and count it
        // again.
        for (auto& sticker : Bar().sentStickerContainer->children())
          if (sticker->name == "OpponentSticker") sticker->name = "SeenSticker";
      }
    }
    return answered;
  }
};

TEST_F(OnlineStickerTest, APackIsBoughtOnceThroughThePopupAndKeptByTheServer) {
  auto server = StartServer();
  // The token is kept to look the account up in the server's own store at the end.
  const std::string token = SignUpDevice("rudabeh", 950, 3);
  FetchInitialData();
  OpenOnlineArea();
  ToBeforeMatchScreen();
  // 950 less the match fee of 50. The packs cost 300 and 600, so the 900 left pay for exactly
  // both.
  ASSERT_EQ(Coins(), 900);
  EXPECT_FALSE(Pack(0).IsLocked()) << "the free pack";
  EXPECT_TRUE(Pack(1).IsLocked());
  EXPECT_TRUE(Shown(Pack(1).priceView));
  EXPECT_FALSE(Shown(Pack(1).unlockedText));
  EXPECT_EQ(Pack(1).packImage->color, engine::Color::Bytes(0x9A, 0x9A, 0x9A));

  Click(&Pack(1).node());
  ASSERT_TRUE(Prompt().isShown());
  EXPECT_EQ(Prompt().promptText->text,
            engine::PersianDisplay("با 300 سکه می\u200cتوانید این بسته استیکر را برای همیشه باز کرده و هر وقت خواستید استفاده کنید"));
  Click(Find("Canvas/PromptBuyItem/Content/Card/Buy"));
  Settle();
  EXPECT_EQ(Coins(), 600);
  EXPECT_FALSE(Prompt().isShown());
  EXPECT_FALSE(Pack(1).IsLocked());
  // Each owned pack is its index followed by a semicolon; the free pack 0 is not listed.
  EXPECT_EQ(GetOpponentWebService::result.Stickers, "1;");
  EXPECT_EQ(Bar().allStickerItems.front()->image->picture, "sticker_1_0") << "the bought pack is shown";
  EXPECT_EQ(BuyItemWebService::result.Message, "Successful");
  EXPECT_FALSE(Prefs::Get(keys::StickerPack(1)));

  // One coin short: the popup closes and nothing changes.
  Game().player.CoinCount = 599;
  // Pack 2 costs 600, so with 599 the Buy button must close the popup and leave coins, lock and
  // list as they were.
  Click(&Pack(2).node());
  Click(Find("Canvas/PromptBuyItem/Content/Card/Buy"));
  Settle();
  EXPECT_EQ(Coins(), 599);
  EXPECT_FALSE(Prompt().isShown());
  EXPECT_TRUE(Pack(2).IsLocked());
  EXPECT_EQ(GetOpponentWebService::result.Stickers, "1;");

  // An owned pack shows its stickers instead of offering itself again.
  Click(&Pack(1).node());
  EXPECT_FALSE(Prompt().isShown());
  // Back to the 600 left after the first purchase, which is exactly the price of pack 2.
  Game().player.CoinCount = 600;
  Click(&Pack(2).node());
  Click(Find("Canvas/PromptBuyItem/Content/Card/Buy"));
  Settle();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(GetOpponentWebService::result.Stickers, "1;2;") << "appended after the pack owned before";
  // The store finds accounts by the token's digest, not by the token. Reading it shows the
  // purchase was kept on the server and not only on the screen.
  EXPECT_EQ(server->store().AccountByTokenDigest(server::TokenDigest(token))->stickers, "1;2;");
}

TEST_F(OnlineStickerTest, CancelAndTheBackKeyCloseThePopupWithoutPaying) {
  auto server = StartServer();
  SignUpDevice("zal", 950, 3);
  FetchInitialData();
  OpenOnlineArea();
  ToBeforeMatchScreen();
  Click(&Pack(2).node());
  Click(Find("Canvas/PromptBuyItem/Content/Card/Cancel"));
  EXPECT_FALSE(Prompt().isShown());
  Click(&Pack(2).node());
  // The key is held for one frame and released for another, so the game sees a full press.
  runtime.input().KeyDown(engine::Key::Back);
  runtime.AdvanceFrames(1);
  runtime.input().KeyUp(engine::Key::Back);
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(Prompt().isShown());
  EXPECT_TRUE(Shown(OnlineMenuManager::instance->beforeAfterMatchMenu)) << "the key only closed the popup";
  // Still the 900 left after the match fee: neither way of closing has charged the 600.
  EXPECT_EQ(Coins(), 900);
  EXPECT_TRUE(Pack(2).IsLocked());
}

TEST_F(OnlineStickerTest, ALockedCharacterIsBoughtThroughTheSamePopup) {
  auto server = StartServer();
  const std::string token = SignUpDevice("esfandiar", 5000, 3);
  FetchInitialData();
  OpenOnlineArea();
  // Only the mode is clicked, since ChooseType would go on past the character screen, where this
  // test has to stay.
  Click(Find("Canvas/OnlineArea/MatchType/Modes/Normal"));
  CharacterSelectItem* locked = nullptr;
  // There is no break, but the second condition keeps the first locked character found.
  for (CharacterSelectItem* character : CharacterSelectManager::instance->allCharacters)
    if (character->isLocked && !locked) locked = character;
  ASSERT_NE(locked, nullptr);
  // Selecting a locked character opens the popup instead of choosing it.
  CharacterSelectManager::instance->Select(*locked);
  ASSERT_TRUE(Prompt().isShown());
  EXPECT_EQ(Prompt().promptText->text,
            engine::PersianDisplay("با " + std::to_string(locked->price) + " سکه می‌توانید شخصیت " +
                                   locked->look.characterName + " را برای همیشه باز کرده و هر وقت خواستید انتخاب کنید"));
  EXPECT_EQ(Prompt().characterImage->picture, locked->look.neutralSprite);
  Click(Find("Canvas/PromptBuyItem/Content/Card/Buy"));
  Settle();
  // No opponent was requested, so only the character's price is gone and no match fee.
  EXPECT_EQ(Coins(), 5000 - locked->price);
  EXPECT_FALSE(locked->isLocked);
  EXPECT_TRUE(Shown(OnlineMenuManager::instance->characterSelectMenu)) << "bought, not yet chosen";
  // The account owned no character before, so this single entry is the whole list.
  const std::string index = std::to_string(locked->look.characterIndex) + ";";
  EXPECT_EQ(InitialDataWebServices::result.Characters, index);
  EXPECT_EQ(server->store().AccountByTokenDigest(server::TokenDigest(token))->characters, index);
}

TEST(StickerOwnership, TheFreePackIsOwnedWhateverTheListSays) {
  struct Case {
    std::string stickers;
    int pack;
    bool owned;
  };
  // Packs 0 and -1 are owned under any list shown here. Entries match whole, so "11;" does not
  // give pack 1 nor "13;" pack 3, and a last entry without its semicolon ("2") still counts.
  const Case cases[] = {{"", 0, true},       {"garbage", 0, true}, {"1;", 1, true}, {"11;", 1, false},
                        {"1;3;", 3, true},   {"13;", 3, false},    {"", -1, true},  {"2", 2, true}};
  for (const Case& each : cases) {
    GetOpponentWebService::result.Stickers = each.stickers;
    EXPECT_EQ(IsStickerPackOwned(each.pack), each.owned) << each.stickers << " / " << each.pack;
  }
  // A plain test has no fixture to reset this static, so it does so itself.
  GetOpponentWebService::result = {};
}

// The arguments are the matches played and whether the screen is the one before a match. The count
// rises when a match ends, so the first match is 0 before and 1 after; just these two pairs are
// quiet.
TEST(AutoStickerRules, TheOpponentIsQuietAroundTheFirstMatch) {
  EXPECT_FALSE(AutoStickersAllowed(0, true)) << "before the first match";
  EXPECT_TRUE(AutoStickersAllowed(0, false));
  EXPECT_FALSE(AutoStickersAllowed(1, false)) << "after the first match the count is already 1";
  EXPECT_TRUE(AutoStickersAllowed(1, true));
  EXPECT_TRUE(AutoStickersAllowed(2, true));
  EXPECT_TRUE(AutoStickersAllowed(2, false));
}

TEST_F(OnlineStickerTest, ThrownStickersFlyAcrossAndTheOpponentAnswersFromItsPackButItsLast) {
  auto server = StartServer();
  SignUpDevice("simorgh", 950, 3);
  FetchInitialData();
  OpenOnlineArea();
  ToBeforeMatchScreen();
  // The opponent's pack, made a pack of four.
  StickerPackContainer::selectedAutoStickerPack = 2;
  // Of four stickers three may be sent, enough to tell a random choice from a fixed one and still
  // see each of them come.
  Pack(2).stickerSet = {"sticker_2_0", "sticker_2_1", "sticker_2_2", "sticker_2_3"};

  // The second item of the free pack, hence sticker_0_1 in the next check.
  Click(&Bar().allStickerItems[1]->node());
  ASSERT_EQ(Flying("PlayerSticker"), std::vector<std::string>{"sticker_0_1"});
  // At 1.5 s the sticker is still there, within a band of positions and not at one exact point; by
  // 2 s it is gone.
  Play(1.5);
  const float x = Bar().sentStickerContainer->children().front()->localPosition.x;
  EXPECT_GE(x, -200);
  EXPECT_LE(x, -120);
  Play(0.5);
  EXPECT_TRUE(Flying("PlayerSticker").empty()) << "faded and removed";

  // 15 throws give the three allowed stickers many chances to come up, so the check for all three
  // does not hang on a few picks.
  const auto answered = ThrowAndWatch(15);
  EXPECT_GE(answered.size(), 5u) << "the opponent answers most throws";
  for (const std::string& picture : answered) EXPECT_NE(picture, "sticker_2_3") << "a pack's last sticker is never sent";
  // The set drops repeats, leaving the number of different pictures.
  EXPECT_EQ(std::set<std::string>(answered.begin(), answered.end()).size(), 3u) << "the first three all come";
}

TEST_F(OnlineStickerTest, BeforeTheFirstMatchTheOpponentNeverAnswers) {
  auto server = StartServer();
  // No matches played, so the screen before this match is the first of the two quiet cases.
  SignUpDevice("kaveh", 950, 0);
  FetchInitialData();
  OpenOnlineArea();
  ToBeforeMatchScreen();
  EXPECT_TRUE(ThrowAndWatch(8).empty());
  Play(12);  // the timed checks too
  EXPECT_TRUE(Flying("OpponentSticker").empty());
}

}  // namespace
}  // namespace tarvix::testing
