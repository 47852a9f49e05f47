// Sharing, the desktop's share dialog, and the settings popup's remembered mute.
#include "Popup_Scripts/SettingsPopup.h"
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/null_platform.h"
#include "rewards/PrizeListPopup.h"
#include "rewards/ReferralPopup.h"
#include "social/AskFriendScript.h"
#include "social/IntentManager.h"
#include "social/ShareDialog.h"
#include "social/ShareTexts.h"
#include "tests/account/account_fixture.h"

namespace tarvix::testing {
namespace {

constexpr char kLink[] = "https://tarvix.example/dl";

TEST(ShareTexts, TheInvitationsEndInTheLinkAndTheCodeWhenThereIsOne) {
  const std::string asked = AskFriendText(kLink, "");
  EXPECT_TRUE(asked.starts_with("به نظرت با این حروف"));
  EXPECT_TRUE(asked.ends_with(std::string(":\r\n ") + kLink));
  EXPECT_TRUE(AskFriendText(kLink, "K7PM2QXA").ends_with(std::string(kLink) + "\r\n کددعوت من: K7PM2QXA"));
  for (ReferralChannel channel : {ReferralChannel::Chooser, ReferralChannel::Sms, ReferralChannel::Telegram})
    EXPECT_TRUE(ReferralShareText(channel, kLink).ends_with(std::string(":\r\n ") + kLink));
  EXPECT_NE(ReferralShareText(ReferralChannel::Chooser, kLink), ReferralShareText(ReferralChannel::Telegram, kLink))
      << "the Telegram text has its own space before the line break";
  EXPECT_EQ(SmsBody("سلام", ""), "سلام");
  EXPECT_EQ(SmsBody("سلام", kLink), std::string("سلام\n") + kLink);
}

TEST(ShareTexts, WordsReachAnAddressEscaped) {
  EXPECT_EQ(UrlEscape("a b&c=d"), "a%20b%26c%3Dd");
  EXPECT_EQ(UrlEscape("سیب"), "%D8%B3%DB%8C%D8%A8");
  EXPECT_EQ(UrlEscape("ok-._~9"), "ok-._~9");
}

class SocialTest : public AccountTest {
 protected:
  SocialTest() {
    WriteContent("settings.json", std::string(R"({"shareDownloadLink": ")") + kLink +
                                      R"(", "dictionaryAddress": "https://dictionary.example/search",
                                         "storeRatingPage": "https://store.example/rate"})");
    engine::Settings::Reload();
  }
  static engine::RecordingSharer& Sharer() { return static_cast<engine::RecordingSharer&>(*engine::CurrentPlatform().sharing); }
};

TEST_F(SocialTest, TheReferralPopupSendsEachInvitationItsOwnWay) {
  Game().player.UserName = "Sara";
  Game().playerExtra.ReferralCode = "K7PM2QXA";
  Menu();
  ReferralPopup& popup = *PrizeListPopup::instance->referralPopup;
  popup.Show();
  EXPECT_EQ(popup.codeText->text, "K7PM2QXA");
  popup.ShareWithChooser();
  popup.ShareReferralWithSms();
  popup.ShareReferralWithTelegram();
  ASSERT_EQ(Sharer().shared.size(), 2u);
  EXPECT_EQ(Sharer().shared[0].text, ReferralShareText(ReferralChannel::Chooser, kLink));
  EXPECT_EQ(Sharer().shared[0].chooserTitle, "ارسال با کدام اپ؟");
  EXPECT_EQ(Sharer().shared[1].text, ReferralShareText(ReferralChannel::Telegram, kLink));
  ASSERT_EQ(Sharer().sms.size(), 1u);
  EXPECT_EQ(Sharer().sms[0], "\n" + ReferralShareText(ReferralChannel::Sms, kLink));
  EXPECT_TRUE(IntentManager::FindWordMeaning("سیب سرخ"));
  EXPECT_EQ(static_cast<engine::RecordingUrlOpener&>(*engine::CurrentPlatform().urls).opened.back(),
            "https://dictionary.example/search?q=%D8%B3%DB%8C%D8%A8%20%D8%B3%D8%B1%D8%AE");
  InitialDataWebServices::result.isEng = true;
  EXPECT_FALSE(IntentManager::FindWordMeaning("apple")) << "the English edition has no dictionary to open";
}

// The screen as the renderer would write it; the renderer itself needs a window.
class FileScreenCapture final : public engine::ScreenCapture {
 public:
  bool CapturePng(const std::string& path) override {
    std::ofstream(path) << "png bytes";
    return true;
  }
};

TEST_F(SocialTest, AskingAFriendSharesTheScreenWithTheInvitationAndItsCode) {
  Game().playerExtra.ReferralCode = "";
  EXPECT_FALSE(AskFriendScript::AskFriend()) << "no capture, nothing shared";
  EXPECT_TRUE(Sharer().shared.empty());

  engine::CurrentPlatform().screenCapture = std::make_unique<FileScreenCapture>();
  ASSERT_TRUE(AskFriendScript::AskFriend());
  Game().playerExtra.ReferralCode = "K7PM2QXA";
  ASSERT_TRUE(AskFriendScript::AskFriend());
  ASSERT_EQ(Sharer().shared.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(AskFriendScript::PicturePath()));
  EXPECT_EQ(Sharer().shared[0].picturePath, AskFriendScript::PicturePath().string());
  EXPECT_EQ(Sharer().shared[0].subject, "تارویکس");
  EXPECT_EQ(Sharer().shared[0].text, AskFriendText(kLink, ""));
  EXPECT_EQ(Sharer().shared[1].text, AskFriendText(kLink, "K7PM2QXA"));
  engine::CurrentPlatform().screenCapture = std::make_unique<engine::NoScreenCapture>();
}

TEST_F(SocialTest, TheDesktopShowsWhatItSharesAndCopiesTheText) {
  Game();
  ShareDialog::Install();
  std::ofstream(data.Path() / "shot.png") << "png bytes";
  engine::QueueToaster toaster(runtime.toasts());
  engine::DesktopSharer sharer((data.Path() / "shared").string(), toaster, {});
  ASSERT_TRUE(sharer.Share({"تارویکس", "متن دعوت", "تارویکس", (data.Path() / "shot.png").string(), ""}));
  ShareDialog& dialog = *ShareDialog::instance;
  ASSERT_TRUE(dialog.isShown());
  EXPECT_EQ(dialog.bodyText->text, Shown("متن دعوت"));
  EXPECT_TRUE(dialog.picture->node().activeSelf());
  EXPECT_TRUE(dialog.picture->picture.starts_with("file:" + (data.Path() / "shared" / "shot.png").string()))
      << "the saved copy is shown";
  dialog.CopyText();
  EXPECT_EQ(static_cast<engine::RecordingClipboard&>(*engine::CurrentPlatform().clipboard).text, "متن دعوت");
  EXPECT_TRUE(sharer.Share({"", "", "", (data.Path() / "shared" / "shot.png").string(), ""}))
      << "a picture already in the share folder";
  runtime.input().KeyDown(engine::Key::Back);
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(dialog.isShown());
  engine::CurrentPlatform().shareDialog = {};
}

TEST_F(SocialTest, MuteIsRememberedAndRatingIsOfferedUntilUsed) {
  Game().player.UserName = "Sara";
  MainMenuScript& menu = Menu();
  menu.ShowSettingPopup();
  SettingsPopup& settings = *menu.settingsPopup;
  ASSERT_TRUE(settings.isShown());
  EXPECT_EQ(settings.soundIcon->picture, "icon_sound_on");
  menu.ChangeMute();
  EXPECT_EQ(settings.soundIcon->picture, "icon_sound_off");
  EXPECT_FLOAT_EQ(engine::CurrentAudio().listenerVolume(), 0);
  EXPECT_TRUE(Prefs::Get(keys::isMute));

  menu.RateCafeBazaar();
  EXPECT_EQ(Prefs::Get(keys::cafeBazaarComment), "true");
  EXPECT_EQ(static_cast<engine::RecordingUrlOpener&>(*engine::CurrentPlatform().urls).opened.back(), "https://store.example/rate");
}

}  // namespace
}  // namespace tarvix::testing
