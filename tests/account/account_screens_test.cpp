// The account screens and the hub's tabs as a player drives them, with no server needed.
#include "Menu_Scripts/MenuTabs.h"
#include "Popup_Scripts/SorryPopup.h"
#include "engine/input/input.h"
#include "tests/account/account_fixture.h"

namespace tarvix::testing {
namespace {

// Drives the real main menu with scripted keys, text and pointer events, then checks which screen,
// tab and camera position result. Input sent through the runtime is followed by at least one frame
// before its effect is checked. A tab change is visible at once, but the camera needs 0.3 seconds
// to reach its page. A player without a name finds the sign-up screen open at the start, so tests
// that need the bare hub either reject it or set a name before calling Menu(). The swipe table
// stands apart: it calls the swipe rules directly, with no game running.
class AccountScreensTest : public AccountTest {
 protected:
  // The frame runs while the key is down; the release is left for whichever frame comes next.
  void Press(engine::Key key) {
    runtime.input().KeyDown(key);
    runtime.AdvanceFrames(1);
    runtime.input().KeyUp(key);
  }
};

// The limit counts characters, not bytes: the name takes 31 bytes in UTF-8, and still 29 after one
// deletion, when 15 characters remain and the button must work again.
TEST_F(AccountScreensTest, ASixteenCharacterNameDisablesAcceptUntilOneIsDeleted) {
  Menu();
  SignupPopup& signup = Signup();
  signup.usernameText->SetText("ساراسارا_ساراسار");  // 16 Persian characters, more bytes
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(signup.acceptButton->interactable);
  EXPECT_EQ(Warning(signup), Shown("نام کاربری نمی تواند بیش از 15 کاراکتر باشد"));
  signup.usernameText->Backspace();
  runtime.AdvanceFrames(1);
  EXPECT_TRUE(signup.acceptButton->interactable);
  EXPECT_EQ(Warning(signup), "");
}

TEST_F(AccountScreensTest, TabMovesBetweenFieldsAndEnterAcceptsWithTheEmptyFieldsError) {
  Menu();
  SignupPopup& signup = Signup();
  Press(engine::Key::Tab);
  EXPECT_TRUE(signup.usernameText->isFocused());
  runtime.input().TextInput("Sara");
  Press(engine::Key::Tab);
  EXPECT_TRUE(signup.passwordText->isFocused());
  EXPECT_EQ(signup.usernameText->text, "Sara");
  Press(engine::Key::Tab);
  EXPECT_TRUE(signup.referralText->isFocused());
  // The name is filled in and only the password is empty, so one missing field is enough for this
  // error.
  Press(engine::Key::Enter);
  EXPECT_EQ(Warning(signup), Shown("نام کاربری و رمز عبور نمی توانند خالی باشند"));
  EXPECT_FALSE(signup.loadingPanel->activeSelf());
  EXPECT_EQ(Game().player.UserName.value_or(""), "") << "nothing sent";
}

TEST_F(AccountScreensTest, BackClosesTheAccountScreenBeforeItAsksToQuit) {
  int quits = 0;
  MainMenuScript::quitApplication = [&] { ++quits; };
  MainMenuScript& menu = Menu();
  ASSERT_TRUE(Signup().isShown());
  Press(engine::Key::Back);
  EXPECT_FALSE(Signup().isShown());
  EXPECT_EQ(runtime.toasts().current(), nullptr);
  EXPECT_EQ(menu.currentTab, Tab::Home);
  Press(engine::Key::Back);
  Press(engine::Key::Back);
  EXPECT_EQ(quits, 1);
  // The hook is static and holds a reference to the local counter, and the fixture's reset does
  // not clear it, so it must be emptied before the test returns.
  MainMenuScript::quitApplication = {};
}

TEST_F(AccountScreensTest, TheLeaderboardTabSendsAGuestToSignUpAndClosingItReturnsHome) {
  MainMenuScript& menu = Menu();
  // Closes the sign-up screen shown at the start, so that finding it open below proves the tab
  // opened it.
  Signup().RejectSignup();
  menu.LeaderBoardButtonClicked();
  EXPECT_EQ(menu.currentTab, Tab::Leaderboard);
  EXPECT_TRUE(Signup().isShown());
  EXPECT_TRUE(RegisterWebServices::isLeaderboard);
  runtime.Advance(0.3);
  EXPECT_FLOAT_EQ(menu.CameraPosition().x, -kPageWidthUnits);
  Signup().RejectSignup();
  EXPECT_FALSE(RegisterWebServices::isLeaderboard);
  EXPECT_EQ(menu.currentTab, Tab::Home);
  runtime.Advance(0.3);
  EXPECT_FLOAT_EQ(menu.CameraPosition().x, 0);
}

TEST_F(AccountScreensTest, TheOnlineButtonAsksAGuestToSignUpWithNeitherFlag) {
  // Set beforehand because the fixture resets it to false; otherwise the last checks would pass
  // even if nothing cleared it.
  RegisterWebServices::isNormal = true;
  MainMenuScript& menu = Menu();
  Signup().RejectSignup();
  menu.LoadOnlineMode();
  EXPECT_TRUE(Signup().isShown());
  EXPECT_FALSE(Login().isShown());
  EXPECT_FALSE(RegisterWebServices::isNormal);
  EXPECT_FALSE(RegisterWebServices::isLeaderboard);
}

struct Swipe {
  Tab from;
  float d;          // units the finger moved, positive to the right
  double seconds;
  Tab to;
};

TEST(SwipeRules, FlicksGoOnePageAndSlowSwipesGoToTheNearestPage) {
  const TabPositions positions;
  // The rows bracket a flick: 0.6 units in 0.1 seconds is one, while 0.4 in 0.1 or 0.6 in 0.3 is
  // not.
  const Swipe swipes[] = {
      {Tab::Home, -0.6f, 0.1, Tab::Shop},          // a flick left
      {Tab::Home, 0.6f, 0.1, Tab::Leaderboard},
      {Tab::Home, -0.6f, 0.3, Tab::Home},          // too slow: the camera moved 0.6 only
      {Tab::Home, -0.4f, 0.1, Tab::Home},          // too short for a flick
      {Tab::Leaderboard, -0.6f, 0.1, Tab::Home},
      {Tab::Shop, 0.6f, 0.1, Tab::Home},
      {Tab::Home, -3.0f, 0.5, Tab::Shop},          // dragged past half a page
      {Tab::Shop, 3.5f, 0.5, Tab::Home},
  };
  for (const Swipe& swipe : swipes) {
    // The camera moves against the finger: from home at x 0, a drag of -0.6 puts it at 0.6,
    // towards the shop.
    const engine::Vec2 camera{positions.Of(swipe.from).x - swipe.d, 0};
    EXPECT_EQ(SwipeEndTab(swipe.from, swipe.d, swipe.seconds, camera, positions), swipe.to)
        << "from " << static_cast<int>(swipe.from) << " d " << swipe.d << " in " << swipe.seconds << " s";
  }
  EXPECT_FALSE(SwipeMoves(Tab::Leaderboard, 0.5f)) << "nothing lies left of the leaderboard";
  EXPECT_FALSE(SwipeMoves(Tab::Shop, -0.5f));
  EXPECT_TRUE(SwipeMoves(Tab::Leaderboard, -0.5f));
  // Halfway, home and the shop are equally near, so this pins how a tie is resolved.
  EXPECT_EQ(NearestTab({positions.shop.x / 2, 0}, positions), Tab::Shop) << "a tie goes past home";
}

TEST_F(AccountScreensTest, DraggingTheHomePageFlicksToTheShop) {
  Game().player.UserName = "Sara";  // registered: the start does not open the sign-up screen
  MainMenuScript& menu = Menu();
  runtime.input().PointerDown({700, 1000});
  runtime.AdvanceFrames(1);
  runtime.input().PointerMove({600, 1000});
  runtime.AdvanceFrames(1);
  // The finger went from 700 to 600, so the camera moves 100 pixels to the right, converted to
  // units.
  EXPECT_NEAR(menu.CameraPosition().x, 100 / kPixelsPerUnit, 1e-4) << "the camera follows the finger";
  runtime.input().PointerUp({560, 1000});
  runtime.AdvanceFrames(1);
  EXPECT_EQ(menu.currentTab, Tab::Shop);
  runtime.Advance(0.3);
  EXPECT_FLOAT_EQ(menu.CameraPosition().x, kPageWidthUnits);
}

TEST_F(AccountScreensTest, APageSwipedFromThePlayButtonMovesWithoutPlayingAndATapStillPlays) {
  Game().player.UserName = "Sara";
  MainMenuScript& menu = Menu();
  engine::Input& input = runtime.input();
  EXPECT_TRUE(input.gestures().uiCompatibility()) << "the hub lets a swipe start on its buttons";
  input.PointerDown({700, 1340});  // on Play
  runtime.AdvanceFrames(1);
  input.PointerMove({600, 1340});
  runtime.AdvanceFrames(1);
  input.PointerUp({560, 1340});  // Play has come along under the finger
  runtime.AdvanceFrames(1);
  EXPECT_EQ(menu.currentTab, Tab::Shop);
  EXPECT_FALSE(menu.modeSelectPanel->activeSelf()) << "the swipe took the press";

  // Brings the page back to rest first, so that the tap lands on Play again.
  menu.HomeButtonClicked();
  runtime.Advance(0.3);
  input.Tap({540, 1340});
  runtime.AdvanceFrames(1);
  EXPECT_TRUE(menu.modeSelectPanel->activeSelf());
  EXPECT_FALSE(input.gestures().uiCompatibility()) << "the mode select's buttons keep their presses";
  menu.CloseModeSelect();
  EXPECT_TRUE(input.gestures().uiCompatibility());

  // Over the pages a popup's button keeps a press that slides: the pages do not follow it.
  SorryPopup::instance->ShowPopup("سلام");
  runtime.Advance(0.6);
  input.PointerDown({480, 1180});  // on its OK button
  runtime.AdvanceFrames(1);
  input.PointerMove({560, 1180});
  runtime.AdvanceFrames(1);
  input.PointerUp({560, 1180});
  runtime.AdvanceFrames(1);
  EXPECT_FALSE(SorryPopup::instance->content->activeSelf());
  // Had the pages followed the 80 pixels to the right, the camera would have left 0 for the
  // leaderboard's side.
  EXPECT_FLOAT_EQ(menu.CameraPosition().x, 0);
}

}  // namespace
}  // namespace tarvix::testing
