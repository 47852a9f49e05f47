// Sharing, the desktop's share dialog, and the settings popup's remembered mute.
#include "Popup_Scripts/SettingsPopup.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <regex>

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

// Checks what leaves the game when a player shares: the wording, the escaping, the channel used
// and the picture that goes along. The null platform's recorders take the place of real sharing,
// so a test triggers an action and then reads the recorded requests. Screenshot tests swap in a
// capture that writes its file at once or leaves that to the test, because sharing has to wait for
// the picture. The platform object is shared by the tests, so whatever they put into it is taken
// out again. The last tests cover the desktop dialog and the settings popup.
constexpr char kLink[] = "https://tarvix.example/dl";

TEST(ShareTexts, TheInvitationsEndInTheLinkAndTheCodeWhenThereIsOne) {
  // An empty code must leave no code line behind, so the text ends exactly in the link.
  const std::string asked = AskFriendText(kLink, "");
  EXPECT_TRUE(asked.starts_with("به نظرت با این حروف"));
  EXPECT_TRUE(asked.ends_with(std::string(":\r\n ") + kLink));
  EXPECT_TRUE(AskFriendText(kLink, "K7PM2QXA").ends_with(std::string(kLink) + "\r\n کددعوت من: K7PM2QXA"));
  for (ReferralChannel channel : {ReferralChannel::Chooser, ReferralChannel::Sms, ReferralChannel::Telegram})
    EXPECT_TRUE(ReferralShareText(channel, kLink).ends_with(std::string(":\r\n ") + kLink));
  EXPECT_NE(ReferralShareText(ReferralChannel::Chooser, kLink), ReferralShareText(ReferralChannel::Telegram, kLink))
      << "the Telegram text has its own space before the line break";
  // With no link the text stays as it is, without a trailing line break. SMS joins the two with a
  // bare \n, where the other texts use \r\n.
  EXPECT_EQ(SmsBody("سلام", ""), "سلام");
  EXPECT_EQ(SmsBody("سلام", kLink), std::string("سلام\n") + kLink);
}

TEST(ShareTexts, WordsReachAnAddressEscaped) {
  // A space becomes %20 and not a plus sign, and the separators & and = are escaped so that they
  // stay part of the value.
  EXPECT_EQ(UrlEscape("a b&c=d"), "a%20b%26c%3Dd");
  // Escaping works on UTF-8 bytes, not letters: three Persian letters of two bytes each give six
  // escapes.
  EXPECT_EQ(UrlEscape("سیب"), "%D8%B3%DB%8C%D8%A8");
  // Letters, digits and the marks - . _ ~ are unreserved in addresses and pass through unchanged.
  EXPECT_EQ(UrlEscape("ok-._~9"), "ok-._~9");
}

class SocialTest : public AccountTest {
 protected:
  SocialTest() {
    // The raw string is split in two so that kLink can be joined in; the expected texts then use
    // the very link the game reads.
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
  // Two and not three: the chooser and Telegram go through the general share call, while SMS has
  // its own list. That is why Telegram is at index 1.
  ASSERT_EQ(Sharer().shared.size(), 2u);
  EXPECT_EQ(Sharer().shared[0].text, ReferralShareText(ReferralChannel::Chooser, kLink));
  EXPECT_EQ(Sharer().shared[0].chooserTitle, "ارسال با کدام اپ؟");
  EXPECT_EQ(Sharer().shared[1].text, ReferralShareText(ReferralChannel::Telegram, kLink));
  ASSERT_EQ(Sharer().sms.size(), 1u);
  EXPECT_EQ(Sharer().sms[0], "\n" + ReferralShareText(ReferralChannel::Sms, kLink));
  // Two words check that the space between them is escaped in the query as well.
  EXPECT_TRUE(IntentManager::FindWordMeaning("سیب سرخ"));
  EXPECT_EQ(static_cast<engine::RecordingUrlOpener&>(*engine::CurrentPlatform().urls).opened.back(),
            "https://dictionary.example/search?q=%D8%B3%DB%8C%D8%A8%20%D8%B3%D8%B1%D8%AE");
  // Set after the Persian lookup, because from here on the lookup refuses and returns false.
  InitialDataWebServices::result.isEng = true;
  EXPECT_FALSE(IntentManager::FindWordMeaning("apple")) << "the English edition has no dictionary to open";
}

// The screen as the renderer would write it; the renderer itself needs a window.
class FileScreenCapture final : public engine::ScreenCapture {
 public:
  // The file is complete when this returns, since the temporary stream closes at the end of its
  // statement. A share that follows directly finds its picture.
  bool CapturePng(const std::string& path) override {
    std::ofstream(path) << "png bytes";
    return true;
  }
};

TEST_F(SocialTest, AskingAFriendSharesTheScreenWithTheInvitationAndItsCode) {
  Game().playerExtra.ReferralCode = "";
  // The platform has no working capture yet, and a failed capture must stop the share altogether
  // instead of sending the text alone.
  EXPECT_FALSE(AskFriendScript::AskFriend()) << "no capture, nothing shared";
  EXPECT_TRUE(Sharer().shared.empty());

  engine::CurrentPlatform().screenCapture = std::make_unique<FileScreenCapture>();
  ASSERT_TRUE(AskFriendScript::AskFriend());
  // The code is set between two otherwise equal shares, so the recorded texts differ only by the
  // code line.
  Game().playerExtra.ReferralCode = "K7PM2QXA";
  ASSERT_TRUE(AskFriendScript::AskFriend());
  ASSERT_EQ(Sharer().shared.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(AskFriendScript::PicturePath()));
  EXPECT_EQ(Sharer().shared[0].picturePath, AskFriendScript::PicturePath().string());
  EXPECT_EQ(Sharer().shared[0].subject, "تارویکس");
  EXPECT_EQ(Sharer().shared[0].text, AskFriendText(kLink, ""));
  EXPECT_EQ(Sharer().shared[1].text, AskFriendText(kLink, "K7PM2QXA"));
  // Puts the failing capture back, since the platform outlives this test.
  engine::CurrentPlatform().screenCapture = std::make_unique<engine::NoScreenCapture>();
}

// A capture that writes its file later, as a phone's does at the end of the frame.
class LateScreenCapture final : public engine::ScreenCapture {
 public:
  // Reports success although no file exists yet. The test writes to the remembered path later, or
  // never.
  bool CapturePng(const std::string& path) override {
    pending = path;
    return true;
  }
  // Stays empty until a capture is asked for, so it also shows whether the request was made.
  std::string pending;
};

class ScreenshotTest : public SocialTest {
 protected:
  AskFriendScript& Screenshots() {
    // Called for its effect: the game has to exist before the component is added to the scene.
    Game();
    return runtime.scenes().root().AddChild("Screenshots").AddComponent<AskFriendScript>();
  }
  void Press(engine::Key key) {
    runtime.input().KeyDown(key);
    // Each half of the key press gets its own frame, so the game sees the key go down and come up
    // again.
    runtime.AdvanceFrames(1);
    runtime.input().KeyUp(key);
    runtime.AdvanceFrames(1);
  }
  // Restoring the capture in the destructor also covers a test that an ASSERT ends early.
  ~ScreenshotTest() override { engine::CurrentPlatform().screenCapture = std::make_unique<engine::NoScreenCapture>(); }
};

TEST_F(ScreenshotTest, F12KeepsATimeStampedScreenshotAndSharesItWithTheQuestionButNotTheCode) {
  engine::CurrentPlatform().screenCapture = std::make_unique<FileScreenCapture>();
  Game().playerExtra.ReferralCode = "K7PM2QXA";
  // The component listens for the key, so without it in the scene F12 would do nothing.
  Screenshots();
  Press(engine::Key::F12);
  ASSERT_EQ(Sharer().shared.size(), 1u);
  const engine::ShareRequest& shared = Sharer().shared[0];
  // The player has a code, yet the expected text is the one built with an empty code.
  EXPECT_EQ(shared.text, AskFriendText(kLink, ""));
  EXPECT_EQ(shared.subject, "تارویکس");
  EXPECT_EQ(shared.chooserTitle, "Select sharing app");
  const std::filesystem::path picture = shared.picturePath;
  EXPECT_EQ(picture.parent_path(), data.Path());
  EXPECT_TRUE(std::regex_match(picture.filename().string(),
                               std::regex(R"(\d\d-\d\d-\d{4}_\d\d:\d\d:\d\d_screenshot\.png)")))
      << picture;
  EXPECT_TRUE(std::filesystem::exists(picture));

  // Copied into a string, because setenv may invalidate the pointer that getenv returned.
  const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
  setenv("TZ", "UTC", 1);
  // Makes the C library take over the changed zone; the same call is needed again after the old
  // value is put back.
  tzset();
  // 1798913045 is 2 January 2027, 18:04:05 UTC. A day and month that differ show which of them
  // comes first.
  EXPECT_EQ(AskFriendScript::TimestampedName(1798913045), "02-01-2027_18:04:05_screenshot.png") << "day first";
  zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
  tzset();
}

TEST_F(ScreenshotTest, AScreenshotIsSharedOnceItsFileArrivesAndDroppedWithAToastWhenItNeverDoes) {
  auto late = std::make_unique<LateScreenCapture>();
  // Taken before the move below. The platform then owns the object, and the reference stays good
  // as long as that capture is installed.
  LateScreenCapture& capture = *late;
  engine::CurrentPlatform().screenCapture = std::move(late);
  const std::filesystem::path file = data.Path() / "screenshot.png";
  // A file of the same name is already there, so waiting for the name alone would share the old
  // picture at once.
  std::ofstream(file) << "an older screenshot";
  AskFriendScript& screenshots = Screenshots();
  screenshots.ShareScreenshotWithText("look at this");
  runtime.AdvanceFrames(6);
  EXPECT_FALSE(std::filesystem::exists(file)) << "the old picture is not taken for the new one";
  EXPECT_TRUE(Sharer().shared.empty());
  ASSERT_EQ(capture.pending, file.string());
  std::ofstream(file) << "png bytes";
  // Two poll intervals leave room for at least one look at the folder after the file was written.
  runtime.Advance(AskFriendScript::kPollSeconds * 2);
  ASSERT_EQ(Sharer().shared.size(), 1u);
  EXPECT_EQ(Sharer().shared[0].text, "look at this");
  EXPECT_EQ(Sharer().shared[0].picturePath, file.string());
  EXPECT_EQ(Sharer().shared[0].subject, "");
  EXPECT_EQ(Sharer().shared[0].chooserTitle, "");

  screenshots.ShareScreenshotWithText("never written");
  // Stops half a second before the last poll is due. The second added below then goes half a
  // second past it, so the toast is pinned to the limit.
  runtime.Advance(AskFriendScript::kPollSeconds * AskFriendScript::kMaxPolls - 0.5);
  EXPECT_EQ(Toast(), "") << "still waiting";
  runtime.Advance(1);
  // The first picture was still on disk when this request began and must not have been shared in
  // place of the missing one.
  EXPECT_EQ(Sharer().shared.size(), 1u);
  EXPECT_EQ(Toast(), Shown("عکس صفحه ذخیره نشد"));
}

TEST_F(ScreenshotTest, ClearingSavedScreenshotsDeletesOnlyThePngFilesDirectlyInTheDataFolder) {
  const std::filesystem::path folder = data.Path();
  for (const char* name : {"02-01-2027_18:04:05_screenshot.png", "screenshot.png", "MyImage.png"})
    std::ofstream(folder / name) << "png bytes";
  std::filesystem::create_directories(folder / "shared");
  // A folder whose name ends in .png: the extension alone must not be enough for deletion.
  std::filesystem::create_directories(folder / "album.png");
  std::ofstream(folder / "shared" / "MyImage.png") << "a shared copy";
  std::ofstream(folder / "notes.txt") << "not a picture";
  std::ofstream(folder / "cover.png.bak") << "not a picture";
  const std::filesystem::path outside = content.Path() / "keep.png";
  std::ofstream(outside) << "someone else's picture";
  // The link sits in the data folder but points outside it. Both the link and its target have to
  // survive.
  std::filesystem::create_symlink(outside, folder / "link.png");

  MainMenuScript& menu = Menu();
  menu.ShowSettingPopup();
  menu.settingsPopup->ClearSavedScreenshots();
  // The three files written first, and none of the five look-alikes, make up the count.
  EXPECT_EQ(Toast(), Shown("3 عکس ذخیره شده پاک شد"));
  for (const char* gone : {"02-01-2027_18:04:05_screenshot.png", "screenshot.png", "MyImage.png"})
    EXPECT_FALSE(std::filesystem::exists(folder / gone)) << gone;
  // symlink_status looks at the link itself; a plain exists would follow it and test the target
  // instead.
  for (const char* kept : {"shared/MyImage.png", "album.png", "notes.txt", "cover.png.bak", "link.png"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder / kept))) << kept;
  EXPECT_TRUE(std::filesystem::exists(outside)) << "a link's target is no saved screenshot";
  // Nothing is left to delete, and what was kept is not counted.
  EXPECT_EQ(AskFriendScript::Clear_SavedScreenShots(), 0);
}

TEST_F(SocialTest, TheDesktopShowsWhatItSharesAndCopiesTheText) {
  Game();
  // Connects the dialog to the platform; the sharer below shows its request through it.
  ShareDialog::Install();
  std::ofstream(data.Path() / "shot.png") << "png bytes";
  engine::QueueToaster toaster(runtime.toasts());
  // Pictures are copied into this folder, so the dialog shows the copy and not the file it was
  // given.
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
  // Source and target are the same file here, and the share must succeed without trying to copy
  // the picture onto itself.
  EXPECT_TRUE(sharer.Share({"", "", "", (data.Path() / "shared" / "shot.png").string(), ""}))
      << "a picture already in the share folder";
  runtime.input().KeyDown(engine::Key::Back);
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(dialog.isShown());
  // Disconnects the dialog from the shared platform before the scene that holds it goes away.
  engine::CurrentPlatform().shareDialog = {};
}

TEST_F(SocialTest, MuteIsRememberedAndRatingIsOfferedUntilUsed) {
  Game().player.UserName = "Sara";
  MainMenuScript& menu = Menu();
  menu.ShowSettingPopup();
  SettingsPopup& settings = *menu.settingsPopup;
  ASSERT_TRUE(settings.isShown());
  EXPECT_EQ(settings.soundIcon->picture, "icon_sound_on");
  // Muting through the menu has to reach three places: the open popup's icon, the listener's
  // volume and the stored preference.
  menu.ChangeMute();
  EXPECT_EQ(settings.soundIcon->picture, "icon_sound_off");
  EXPECT_FLOAT_EQ(engine::CurrentAudio().listenerVolume(), 0);
  EXPECT_TRUE(Prefs::Get(keys::isMute));

  menu.RateCafeBazaar();
  // This preference is kept as the text "true", unlike the mute flag above.
  EXPECT_EQ(Prefs::Get(keys::cafeBazaarComment), "true");
  EXPECT_EQ(static_cast<engine::RecordingUrlOpener&>(*engine::CurrentPlatform().urls).opened.back(), "https://store.example/rate");
}

}  // namespace
}  // namespace tarvix::testing
