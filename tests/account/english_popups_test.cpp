// The popups of the English hub speak English, left to right with Latin digits, while the
// Persian hub's popups stay as they were.
#include "Popup_Scripts/SettingsPopup.h"
#include "rewards/DailyGift.h"
#include "rewards/PrizeListPopup.h"
#include "tests/account/account_fixture.h"

namespace tarvix::testing {
namespace {

class EnglishPopupsTest : public AccountTest {
 protected:
  MainMenuScript& Hub(bool english) {
    Game();
    runtime.scenes().Register("MainMenu", BuildMainMenu);
    runtime.scenes().Register("MainMenuEnglish", BuildMainMenuEnglish);
    runtime.scenes().LoadScene(english ? "MainMenuEnglish" : "MainMenu");
    runtime.AdvanceFrames(2);
    return *MainMenuScript::instance;
  }

  const engine::Text& Caption(std::string_view path) {
    const engine::Node* node = runtime.scenes().Find(path);
    EXPECT_NE(node, nullptr) << path;
    static const engine::Text missing;
    return node ? *node->GetComponent<engine::Text>() : missing;
  }
};

struct PopupCaption {
  const char* popup;  // how it is opened
  const char* path;
  const char* english;
  const char* persian;
};

constexpr PopupCaption kCaptions[] = {
    {"settings", "Canvas/SettingsPopup/Content/Card/Title", "Settings", "تنظیمات"},
    {"settings", "Canvas/SettingsPopup/Content/Card/Sound/Caption", "Sound: on", "صدا: روشن"},
    {"settings", "Canvas/SettingsPopup/Content/Card/Rate/Caption", "Rate the game", "به بازی امتیاز بده"},
    {"settings", "Canvas/SettingsPopup/Content/Card/Account", "No account yet: sign up or log in",
     "هنوز حساب نداری؛ ثبت نام کن یا وارد شو"},
    {"settings", "Canvas/SettingsPopup/Content/Card/FriendCode/Caption", "A friend's code", "کد دعوت دوستم"},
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
};

TEST_F(EnglishPopupsTest, EachPopupOfTheEnglishHubReadsInEnglishAndThePersianHubsInPersian) {
  for (const bool english : {true, false}) {
    SCOPED_TRACE(english ? "English hub" : "Persian hub");
    MainMenuScript& menu = Hub(english);
    for (const PopupCaption& caption : kCaptions) {
      SCOPED_TRACE(caption.path);
      const std::string_view popup = caption.popup;
      if (popup == "settings") menu.ShowSettingPopup();
      if (popup == "gifts") PopupManager::instance->ShowPrizeList();
      if (popup == "invite") PrizeListPopup::instance->ReferralButton_Clicked();
      if (popup == "friend's code") PopupManager::instance->ShowReferralEntryPopup();
      if (popup == "sign-up") Signup().Show();
      if (popup == "login") Signup().SwitchToLogin();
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

TEST_F(EnglishPopupsTest, TheEnglishSettingsNameTheAccountAndTheSoundAsItChanges) {
  GameServer server(data);
  RegisterHere("Sam99");
  MainMenuScript& menu = Hub(true);
  menu.ShowSettingPopup();
  EXPECT_EQ(SettingsPopup::instance->accountText->text, "Your account: Sam99") << "Latin digits in a name";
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
  signup.usernameText->SetText("Abcdefghijklmnop");  // 16 characters
  runtime.AdvanceFrames(1);
  EXPECT_EQ(Warning(signup), "A user name has at most 15 characters");
  EXPECT_FALSE(signup.acceptButton->interactable);
  signup.usernameText->Backspace();
  runtime.AdvanceFrames(1);
  EXPECT_EQ(Warning(signup), "") << "the English warning clears as the Persian one does";
  EXPECT_TRUE(signup.acceptButton->interactable);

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
