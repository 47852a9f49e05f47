// The popups of the English hub speak English, left to right with Latin digits, while the
// Persian hub's popups stay as they were.
#include "Popup_Scripts/ForceUpdatePopup.h"
#include "Popup_Scripts/SettingsPopup.h"
#include "engine/platform/null_platform.h"
#include "rewards/DailyGift.h"
#include "rewards/PresentPopup.h"
#include "rewards/PrizeListPopup.h"
#include "rewards/ReferralPopup.h"
#include "rewards/SpiderScript.h"
#include "social/ShareDialog.h"
#include "social/ShareTexts.h"
#include "tests/account/account_fixture.h"

namespace tarvix::testing {
namespace {

// Loads either hub into the test runtime, opens popups by calling their scripts, and compares a
// label's text and its rightToLeft flag with what the edition should show. Two tables feed the
// first two tests, one of fixed captions and one of messages filled in at run time, and both run
// for both editions, so wording that leaks from one language into the other fails. The later tests
// stay on the English hub and go on to shares, reminders, claims and server refusals. Hub loads
// the scene, so it comes before the popups' instances are used.
class EnglishPopupsTest : public AccountTest {
 protected:
  // Game() is called for its effect alone, ahead of the scene load. Both hubs are registered
  // whichever is asked for, then one is loaded and run for two frames before instance is read. A
  // test that calls Hub again takes the new return value, since the reference from before the load
  // belongs to the earlier hub.
  MainMenuScript& Hub(bool english) {
    Game();
    runtime.scenes().Register("MainMenu", BuildMainMenu);
    runtime.scenes().Register("MainMenuEnglish", BuildMainMenuEnglish);
    runtime.scenes().LoadScene(english ? "MainMenuEnglish" : "MainMenu");
    runtime.AdvanceFrames(2);
    return *MainMenuScript::instance;
  }

  // googletest's ASSERT macros can't be used in a function that returns a value, so a missing node
  // is reported with EXPECT and an empty static Text is returned. The caller's text comparison
  // then fails as well, and the loop goes on to the next caption.
  const engine::Text& Caption(std::string_view path) {
    const engine::Node* node = runtime.scenes().Find(path);
    EXPECT_NE(node, nullptr) << path;
    static const engine::Text missing;
    return node ? *node->GetComponent<engine::Text>() : missing;
  }
};

struct PopupCaption {
  // Matched by exact text in the test's chain of ifs. A key with no branch there, as shop has,
  // opens nothing, and the label is read where it stands in the hub.
  const char* popup;  // how it is opened
  const char* path;
  const char* english;
  const char* persian;
};

// Rows run in order on one hub, and the test doesn't close a popup between them. Rows that share a
// key open their popup again each time, so opening has to be repeatable: settings, for one, is
// opened six times in a pass.
constexpr PopupCaption kCaptions[] = {
    {"settings", "Canvas/SettingsPopup/Content/Card/Title", "Settings", "تنظیمات"},
    {"settings", "Canvas/SettingsPopup/Content/Card/Sound/Caption", "Sound: on", "صدا: روشن"},
    {"settings", "Canvas/SettingsPopup/Content/Card/Rate/Caption", "Rate the game", "به بازی امتیاز بده"},
    {"settings", "Canvas/SettingsPopup/Content/Card/Account", "No account yet: sign up or log in",
     "هنوز حساب نداری؛ ثبت نام کن یا وارد شو"},
    {"settings", "Canvas/SettingsPopup/Content/Card/FriendCode/Caption", "A friend's code", "کد دعوت دوستم"},
    {"settings", "Canvas/SettingsPopup/Content/Card/Screenshots/Caption", "Clear saved screenshots",
     "پاک کردن عکس ها"},
    {"gifts", "Canvas/PrizeListPopup/Content/Card/Title", "Gifts", "هدیه ها"},
    {"gifts", "Canvas/PrizeListPopup/Content/Card/Daily/Caption", "Daily reward: 25 coins", "جایزه روزانه: 25 سکه"},
    {"gifts", "Canvas/PrizeListPopup/Content/Card/Video/Caption", "Video for coins", "تماشای ویدیو و سکه"},
    {"gifts", "Canvas/PrizeListPopup/Content/Card/Referral/Caption", "Invite friends", "دعوت از دوستان"},
    {"gifts", "Canvas/PrizeListPopup/Content/Card/Redeem/Caption", "Redeem", "ثبت کد"},
    {"invite", "Canvas/ReferralPopup/Content/Card/Title", "Invite your friends", "دوستانت را دعوت کن"},
    {"invite", "Canvas/ReferralPopup/Content/Card/Card/Caption", "Send an invitation card", "ارسال کارت دعوت"},
    {"friend's code", "Canvas/ReferralEntryPopup/Content/Card/Title", "Enter your friend's code",
     "کد دعوت دوستت را بنویس"},
    {"sign-up", "Canvas/SignupPopup/Content/Card/Title", "Sign up", "ثبت نام"},
    {"sign-up", "Canvas/SignupPopup/Content/Card/Switch/Caption", "Log in instead", "حساب داری؟ وارد شو"},
    {"sign-up", "Canvas/SignupPopup/Content/Card/Loading/Text", "Please wait", "لطفا صبر کنید..."},
    {"login", "Canvas/LoginPopup/Content/Card/Title", "Log in", "ورود"},
    {"login", "Canvas/LoginPopup/Content/Card/Accept/Caption", "Log in", "ورود"},
    {"login", "Canvas/LoginPopup/Content/Card/Switch/Caption", "No account? Sign up", "حساب نداری؟ ثبت نام کن"},
    {"present", "Canvas/PresentPopup/Content/Card/Action/Caption", "Get it", "دریافت"},
    {"message", "Canvas/SorryPopup/Content/Card/Ok/Caption", "OK", "باشه"},
    {"forced update", "Canvas/ForceUpdatePopup/Content/Card/Title", "A new version is out", "نسخه تازه آمده است"},
    {"forced update", "Canvas/ForceUpdatePopup/Content/Card/Text", "Install the new Tarvix\nto keep playing",
     "برای ادامه بازی، نسخه تازه تارویکس را نصب کنید"},
    {"forced update", "Canvas/ForceUpdatePopup/Content/Card/Update/Caption", "Update", "بروزرسانی"},
    {"shop", "Canvas/MainPanel/Pages/ShopPage/Spider/Panel/Text", "Take today's gift", "هدیه امروزت را بگیر!"},
    {"modes", "Canvas/ModeSelect/CookieMode/Name", "Jam", "بخش مربا"},
    {"modes", "Canvas/ModeSelect/DonutMode_1/Name", "Donut", "بخش شیرینی"},
    {"modes", "Canvas/ModeSelect/BonzaMode/Name", "Candy", "بخش آبنبات"},
    {"modes", "Canvas/ModeSelect/DonutMode_2/Name", "Cookie", "بخش تنقلات"},
    {"locked part", "Canvas/NotEnoughStars/Card/Message", "Finish 30 Jam levels\nto unlock this part",
     "شما باید 30 مرحله از بخش مربا\nرا بازی کنید تا این بخش آزاد شود"},
    {"locked part", "Canvas/NotEnoughStars/Card/Unlock/Price", "Unlock it for 200 coins", "با 200 سکه بازش میکنم"},
};

TEST_F(EnglishPopupsTest, EachPopupOfTheEnglishHubReadsInEnglishAndThePersianHubsInPersian) {
  for (const bool english : {true, false}) {
    SCOPED_TRACE(english ? "English hub" : "Persian hub");
    MainMenuScript& menu = Hub(english);
    for (const PopupCaption& caption : kCaptions) {
      SCOPED_TRACE(caption.path);
      // A string_view makes == compare characters; on the plain const char* it would compare
      // addresses.
      const std::string_view popup = caption.popup;
      if (popup == "settings") menu.ShowSettingPopup();
      if (popup == "gifts") PopupManager::instance->ShowPrizeList();
      if (popup == "invite") PrizeListPopup::instance->ReferralButton_Clicked();
      if (popup == "friend's code") PopupManager::instance->ShowReferralEntryPopup();
      if (popup == "sign-up") Signup().Show();
      if (popup == "login") Signup().SwitchToLogin();
      if (popup == "present") {
        InitialDataWebServices::result.Presents = {ClientPresent{.PresentId = 4, .Title = "Spring"}};
        PopupManager::instance->NewsButton_Clicked();
      }
      if (popup == "message") SorryPopup::instance->ShowPopup("");
      if (popup == "modes") menu.OnPointerDownPlay();
      if (popup == "locked part") menu.SelectMode("DonutMode_1");  // fewer than 30 Jam levels
      if (popup == "forced update") {
        Game().isForceUpdate = true;
        PopupManager::instance->CheckForceUpdate();
      }
      runtime.AdvanceFrames(1);
      const engine::Text& text = Caption(caption.path);
      EXPECT_EQ(text.text, english ? std::string(caption.english) : Shown(caption.persian));
      EXPECT_EQ(text.rightToLeft, !english) << "English lines are laid out from the left";
    }
    const engine::InputField& name = *Signup().usernameText;
    EXPECT_EQ(name.placeholder, english ? std::string("User name") : Shown("نام کاربری"));
    EXPECT_EQ(PrizeListPopup::instance->redeemField->placeholder,
              english ? std::string(kEnglishRedeemPlaceholder) : Shown(kPersianRedeemPlaceholder));
  }
}

// Messages the hub fills in as it runs: its start-up popups, a present's gift, its notices.
struct HubMessage {
  const char* what;
  // Runs before the scene loads, for state the hub looks at as it starts, such as hasLostFocus or
  // unclaimed referral coins. Set after the load, it would come too late for the start-up popups.
  void (*beforeTheHubOpens)(GameManager&);
  void (*onTheHub)(MainMenuScript&);
  // A function and not a pointer to the label, because the table is built before any hub exists;
  // the popup's instance is looked up only when the message has been shown.
  engine::Text* (*label)();
  const char* english;  // nullptr: a message with Persian words only
  const char* persian;
};

engine::Text* SorryText() { return SorryPopup::instance->message; }
engine::Text* ClaimText() { return PopupManager::instance->claimText; }

// The referral rows add up the unclaimed entries and count them: 50 + 50 + 50 gives 150 coins for
// 3 friends, and the row with one entry of 100 checks the singular friend. The last row lets an
// English start-up message fill the same label first, so the Persian text after it must also turn
// the label back to right to left.
const HubMessage kMessages[] = {
    {"left the match", [](GameManager&) { PopupManager::hasLostFocus = true; }, [](MainMenuScript&) {}, SorryText,
     "If you leave the game screen for any reason,\nthe game tells the server\nthat you left the match.",
     "درصورتیکه به هر دلیل از صفحه بازی\r\n خارج شوید، برنامه از سمت شما \r\nترک زمین را برای سرور ارسال می کند."},
    {"friends who joined",
     [](GameManager& game) { game.playerExtra.UnclaimedReferralCoins = {{"a", 50}, {"b", 50}, {"c", 50}}; },
     [](MainMenuScript&) {}, ClaimText, "150 coins for inviting 3 friends", "150 سکه جایزه شما به خاطر \r\n دعوت از 3 دوست"},
    {"one friend who joined", [](GameManager& game) { game.playerExtra.UnclaimedReferralCoins = {{"a", 100}}; },
     [](MainMenuScript&) {}, ClaimText, "100 coins for inviting 1 friend", "100 سکه جایزه شما به خاطر \r\n دعوت از 1 دوست"},
    {"a present's gift", [](GameManager&) { Prefs::Set(keys::PrizeClaimed(7), false); },
     [](MainMenuScript&) {
       // PrizeClaimed(7) was set to false before the load, so the present starts unclaimed in both
       // editions and its 30 coins can be given each time.
       InitialDataWebServices::result.Presents = {ClientPresent{.PresentId = 7, .Gift = 30}};
       PopupManager::instance->NewsButton_Clicked();
       PresentPopup::instance->LaunchExternalUrl();
     },
     ClaimText, "You got 30 coins as a gift", "شما 30 سکه به عنوان هدیه \r\nدریافت نمودید"},
    {"online comes later", [](GameManager&) {}, [](MainMenuScript& menu) { menu.OnlinePlayOnPointerDown(); }, SorryText,
     "Online play comes\nwith the next update", "بخش آنلاین بازی در آپدیت بعدی \nاضافه خواهد شد"},
    {"Persian words only, after an English message", [](GameManager&) { PopupManager::hasLostFocus = true; },
     [](MainMenuScript&) { SorryPopup::instance->ShowPopup("این بخش فعلاً مرحله‌ای ندارد"); }, SorryText, nullptr,
     "این بخش فعلاً مرحله‌ای ندارد"},
};

TEST_F(EnglishPopupsTest, TheHubsMessagesReadInItsEditionsLanguage) {
  for (const bool english : {true, false}) {
    for (const HubMessage& message : kMessages) {
      SCOPED_TRACE(std::string(english ? "English hub: " : "Persian hub: ") + message.what);
      message.beforeTheHubOpens(Game());
      MainMenuScript& menu = Hub(english);
      message.onTheHub(menu);
      const engine::Text& text = *message.label();
      // A row with no English text is expected in Persian on both hubs. For the last row on the
      // English hub, english is true but message.english is nullptr, so inEnglish is false and the
      // text must run right to left.
      const bool inEnglish = english && message.english != nullptr;
      EXPECT_EQ(text.text, inEnglish ? std::string(message.english) : Shown(message.persian));
      EXPECT_EQ(text.rightToLeft, !inEnglish);
      // The test never claims these coins, and left in place they could bring the invitation
      // message up again when the next row's hub opens.
      Game().playerExtra.UnclaimedReferralCoins.clear();
    }
  }
}

TEST_F(EnglishPopupsTest, TheEnglishHubSendsItsInvitationsAndTheSpidersReminderInEnglish) {
  WriteContent("settings.json", R"({"shareDownloadLink": "https://tarvix.example/dl"})");
  engine::Settings::Reload();
  const std::string link = "https://tarvix.example/dl";
  Game().playerExtra.ReferralCode = "K7PM2QXA";
  MainMenuScript& menu = Hub(true);
  ReferralPopup& invite = *PrizeListPopup::instance->referralPopup;
  invite.ShareWithChooser();
  invite.ShareReferralWithTelegram();
  invite.ShareReferralWithSms();
  auto& sharer = static_cast<engine::RecordingSharer&>(*engine::CurrentPlatform().sharing);
  ASSERT_EQ(sharer.shared.size(), 2u);
  EXPECT_EQ(sharer.shared[0].subject, "Tarvix");
  EXPECT_EQ(sharer.shared[0].chooserTitle, "Send with which app?");
  EXPECT_EQ(sharer.shared[1].chooserTitle, "Which app?");
  for (const engine::ShareRequest& shared : sharer.shared) {
    EXPECT_TRUE(shared.text.starts_with("Tarvix is a great word game")) << shared.text;
    EXPECT_TRUE(shared.text.ends_with(":\n" + link)) << "the link on its own line";
  }
  ASSERT_EQ(sharer.sms.size(), 1u);
  EXPECT_NE(sharer.sms[0].find("Have you seen Tarvix"), std::string::npos);
  EXPECT_TRUE(sharer.sms[0].ends_with("\n" + link));

  // The desktop shows what it shares in the edition's words, as the invitation is written.
  InitialDataWebServices::answeredEnglishEdition = true;
  ShareDialog& dialog = ShareDialog::Ensure();
  dialog.Show(sharer.shared[0]);
  EXPECT_EQ(dialog.bodyText->text, sharer.shared[0].text);
  EXPECT_FALSE(dialog.bodyText->rightToLeft);
  EXPECT_EQ(dialog.titleText->text, "Tarvix");
  EXPECT_EQ(dialog.copyCaption->text, "Copy text");
  EXPECT_EQ(dialog.closeCaption->text, "Close");
  dialog.Close();

  menu.ShopButtonClicked();
  ASSERT_TRUE(SpiderScript::instance->button->interactable) << "the first day's spider is due";
  SpiderScript::instance->ClaimPrize();
  auto& notifier = static_cast<engine::RecordingNotifier&>(*engine::CurrentPlatform().notifications);
  ASSERT_FALSE(notifier.scheduled.empty());
  EXPECT_EQ(notifier.scheduled.back().title, "Spidey has a gift for you");
  EXPECT_EQ(notifier.scheduled.back().text, "Visit the shop to get your prize");
}

TEST_F(EnglishPopupsTest, TheServersNoticesReachTheEnglishHubInEnglish) {
  GameServer server(data);
  const RegisterResult inviter = OtherDevicesAccount("Inviter");
  const RegisterResult secondInviter = OtherDevicesAccount("Inviter2");
  Game().player.CookieModeFaCompletedLevels = {"f04-0"};  // the friend has played, so the inviter earns
  Game().player.Save();
  MainMenuScript& menu = Hub(true);
  // Two sign-ups on one device, each with a code not used before. The first pays and is claimed;
  // the second account is registered but gets a notice in place of a gift, because this device has
  // already used an invitation.
  for (const auto& [name, code] : {std::pair{"Newbie", inviter.ReferralCode}, std::pair{"Another", secondInviter.ReferralCode}}) {
    // Without this the second pass would still be Newbie with a stored token, and the sign-up
    // would be a rename rather than a new account.
    Game().player.UserName = "";
    Game().playerExtra.UserToken = "";
    Signup().Show();
    Type(Signup(), name, "secret12");
    Signup().referralText->SetText(code);
    Signup().SignUp_Clicked();
    Settle();
    if (std::string_view(name) == "Newbie") {
      ASSERT_TRUE(PopupManager::instance->claimPrizePopup->activeSelf()) << "the first code on this device pays";
      EXPECT_EQ(ClaimText()->text, "100 coins for using a friend's code");
      PopupManager::instance->ClaimPrize();
    }
  }
  ASSERT_EQ(Game().player.UserName, "Another");
  ASSERT_TRUE(SorryPopup::instance->content->activeSelf()) << "a second invitation code on this device";
  EXPECT_EQ(SorryText()->text,
            "You're signed up!\nAn invitation code was used on this device before,\nso there is no gift for it this time.");
  EXPECT_FALSE(SorryText()->rightToLeft);
  SorryPopup::instance->ClosePopup();

  // Emptied so that no earlier answer can stand for the one LoadOnlineMode needs. With the made-up
  // token the server refuses, which is a different case from no answer and the one that has a
  // message. No online scene is registered, since the player stays on the hub.
  InitialDataWebServices::result = {};
  Game().playerExtra.UserToken = "a-token-the-server-never-gave";
  menu.LoadOnlineMode();
  Settle();
  ASSERT_TRUE(SorryPopup::instance->content->activeSelf());
  EXPECT_EQ(SorryText()->text, "Sorry, the game server is being updated.\nPlease try the online area again\nin a few minutes.");
}

TEST_F(EnglishPopupsTest, TheEnglishSettingsNameTheAccountAndTheSoundAsItChanges) {
  GameServer server(data);
  RegisterHere("Sam99");
  MainMenuScript& menu = Hub(true);
  menu.ShowSettingPopup();
  EXPECT_EQ(SettingsPopup::instance->accountText->text, "Your account: Sam99") << "Latin digits in a name";
  // The settings popup stays open across the change, so the label has to follow ChangeMute itself
  // and not wait for the next opening.
  menu.ChangeMute();
  EXPECT_EQ(SettingsPopup::instance->soundText->text, "Sound: off");
}

TEST_F(EnglishPopupsTest, TheEnglishGiftsClaimInEnglishWithLatinDigits) {
  GameServer server(data);
  server.store().PutRedeemCode("SPRING27", 130, 0, 0);
  RegisterHere("Sam");
  Hub(true);
  PopupManager& popups = *PopupManager::instance;
  PrizeListPopup& gifts = *PrizeListPopup::instance;
  popups.ShowPrizeList();
  ASSERT_TRUE(DailyGift::IsSpideyTime());
  gifts.ClaimDailyReward();
  ASSERT_TRUE(popups.claimPrizePopup->activeSelf());
  EXPECT_EQ(popups.claimCoinText->text, "25");
  EXPECT_EQ(popups.claimText->text, "Your daily reward: 25 coins");
  EXPECT_EQ(Caption("Canvas/PopupManager/ClaimPrize/Card/Claim/Caption").text, "Claim");
  // The same popup serves the daily reward and the code's gift, so the first claim has to be
  // finished before the second can be seen to open it.
  popups.ClaimPrize();

  gifts.redeemField->SetText("SPRING27");
  gifts.RedeemCode();
  Settle();
  ASSERT_TRUE(popups.claimPrizePopup->activeSelf());
  EXPECT_EQ(popups.claimText->text, "130 coins for your gift code");
  popups.ClaimPrize();
  gifts.redeemField->SetText("SPRING27");
  gifts.RedeemCode();
  Settle();
  EXPECT_EQ(gifts.redeemField->placeholder, "That code is not valid");
}

TEST_F(EnglishPopupsTest, TheEnglishSignUpWarnsInEnglishAndShowsTheTypedNameAsTyped) {
  GameServer server(data);
  OtherDevicesAccount("Taken1");
  Hub(true);
  SignupPopup& signup = Signup();
  signup.Show();
  // One over the limit: 16 characters warn and disable the button, and after one Backspace the 15
  // that are left are accepted. Each change is followed by a frame before the warning and the
  // button are read.
  signup.usernameText->SetText("Abcdefghijklmnop");  // 16 characters
  runtime.AdvanceFrames(1);
  EXPECT_EQ(Warning(signup), "A user name has at most 15 characters");
  EXPECT_FALSE(signup.acceptButton->interactable);
  signup.usernameText->Backspace();
  runtime.AdvanceFrames(1);
  EXPECT_EQ(Warning(signup), "") << "the English warning clears as the Persian one does";
  EXPECT_TRUE(signup.acceptButton->interactable);

  // No Settle follows: the warning about the missing password must be there at once, without
  // waiting for the server.
  signup.SignUp_Clicked();  // no password yet
  EXPECT_EQ(Warning(signup), "Enter both a user name and a password");

  Type(signup, "Taken1", "secret12");
  runtime.AdvanceFrames(1);
  EXPECT_EQ(signup.usernameText->textLabel->text, "Taken1") << "Latin digits, left to right";
  signup.SignUp_Clicked();
  Settle();
  EXPECT_EQ(Warning(signup), "That user name is taken");
  EXPECT_TRUE(signup.isShown());
}

}  // namespace
}  // namespace tarvix::testing
