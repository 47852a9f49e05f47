// The sign-up and login screens' nodes: one card each over a dimmed menu, built alike.
#include "Popup_Scripts/FormWidgets.h"
#include "Popup_Scripts/LoginPopup.h"
#include "Popup_Scripts/SignupPopup.h"
#include "effects/ScalePops.h"
#include "ui/Widgets.h"

namespace tarvix {
namespace {

using engine::Color;
using engine::Node;

// Wording that differs between the two forms. The constants below are filled by position and all
// members are plain strings, so reordering the members would swap captions without a compile
// error.
struct FormTexts {
  const char* title;
  const char* subtitle;
  const char* accept;
  const char* switchTo;
};

// What both forms' fields and waiting panel say.
struct FieldTexts {
  const char* userName;
  const char* password;
  // Used by the sign-up form alone; BuildForm doesn't place this field.
  const char* referral;
  const char* wait;
};

constexpr FormTexts kPersianSignup{"ثبت نام", "برای بازی آنلاین و جدول امتیازها یک نام انتخاب کن", "ثبت نام",
                                   "حساب داری؟ وارد شو"};
constexpr FormTexts kEnglishSignup{"Sign up", "Pick a name for online play and the board", "Sign up",
                                   "Log in instead"};
constexpr FormTexts kPersianLogin{"ورود", "با نام و رمز حسابت، بازی‌ات را برگردان", "ورود", "حساب نداری؟ ثبت نام کن"};
constexpr FormTexts kEnglishLogin{"Log in", "Your name and password bring your game back", "Log in",
                                  "No account? Sign up"};
constexpr FieldTexts kPersianFields{"نام کاربری", "رمز عبور", "کد دعوت دوست (اختیاری)", "لطفا صبر کنید..."};
constexpr FieldTexts kEnglishFields{"User name", "Password", "Friend's code (optional)", "Please wait"};

// The card and everything the two screens share; the fields start at y = 300 and step down by 150.
Node& BuildForm(Node& holder, AccountPopup& popup, const FormTexts& texts, bool english, float height,
                std::function<void()> accept, std::function<void()> reject, std::function<void()> switchTo) {
  // The language is fixed here for the labels, the fields and the buttons alike.
  const FieldTexts& fields = english ? kEnglishFields : kPersianFields;
  const ui::Writing writing = ui::WritingOf(english);
  // ShowWarning, Warns and ShowSuccess choose their language from this copy, so it has to match
  // the language the card is built in.
  popup.english = english;
  // PoppingCard fills in popup.content, which is null until then, so it can be dereferenced only
  // after this call.
  Node& card = PoppingCard(holder, popup.content, {940, height});
  Node& content = *popup.content;
  // Upper widgets are placed down from the top edge and lower ones up from the bottom edge, so one
  // layout serves both heights. At height 1400, top is 700: the name field is at y = 320, the
  // password at 170 and the accept button at -420. At height 1200 they are at 220, 70 and -320.
  const float top = height / 2;
  ui::Picture(card, "Icon", "icon_user", {150, 150}, {0, top - 20});
  ui::Label(card, "Title", texts.title, {760, 110}, {0, top - 150}, 72, ui::palette::kTitle, true, writing);
  ui::Label(card, "Subtitle", texts.subtitle, {800, 110}, {0, top - 245}, 38, ui::palette::kInk, false, writing);
  popup.usernameText =
      &ui::TextField(card, "UserName", fields.userName, {760, 120}, {0, top - 380}, ui::FieldKind::Plain, writing);
  popup.passwordText =
      &ui::TextField(card, "Password", fields.password, {760, 120}, {0, top - 530}, ui::FieldKind::Secret, writing);
  popup.acceptButton = &ui::PushButton(card, "Accept", "button_green", {540, 150}, {0, -top + 280}, Color::White(),
                                       texts.accept, std::move(accept), writing);
  ui::PushButton(card, "Switch", "button_blue", {540, 110}, {0, -top + 130}, Color::White(), texts.switchTo,
                 std::move(switchTo), writing);
  // Starts empty and hidden; ShowWarning supplies the text together with its writing direction.
  popup.warningText = &ui::Label(card, "Warning", "", {820, 110}, {0, -top + 400}, 38, ui::palette::kRed, true);
  popup.warningText->node().SetActive(false);
  popup.rejectButton = &ui::PushButton(card, "Close", "button_round_red", {110, 110}, {400, top - 40}, Color::White(), "",
                                       std::move(reject));
  ui::Picture(popup.rejectButton->node(), "Icon", "icon_close", {60, 60}, {0, 2});

  Node& loading = card.AddChild("Loading");
  popup.loadingPanel = &loading;
  // The dim picture has the card's full size and is a raycast target, so it takes touches as well
  // as darkening the form.
  ui::Picture(loading, "Dim", "", {940, height}, {0, 0}, ui::palette::kDim).raycastTarget = true;
  ui::Picture(loading, "Spinner", "spinner", {160, 160}, {0, 60});
  ui::Label(loading, "Text", fields.wait, {800, 110}, {0, -80}, 54, Color::White(), true, writing);
  loading.SetActive(false);
  content.SetActive(false);
  return card;
}

}  // namespace

// Both components are created before either form is built, because each needs a pointer to the
// other for its switch button. Only the sign-up popup is returned; the login popup can be reached
// through its loginPopup.
SignupPopup& BuildAccountPopups(Node& parent, bool english) {
  Node& signupHolder = parent.AddChild("SignupPopup");
  signupHolder.drawOrder = 50;
  auto& signup = signupHolder.AddComponent<SignupPopup>();
  Node& loginHolder = parent.AddChild("LoginPopup");
  loginHolder.drawOrder = 50;
  auto& login = loginHolder.AddComponent<LoginPopup>();
  signup.loginPopup = &login;
  login.signupPopup = &signup;

  // The button callbacks hold the popup by reference, so the component must live as long as its
  // card.
  Node& signupCard = BuildForm(
      signupHolder, signup, english ? kEnglishSignup : kPersianSignup, english, 1400,
      [&signup] { signup.SignUp_Clicked(); }, [&signup] { signup.RejectSignup(); }, [&signup] { signup.SwitchToLogin(); });
  // Here 700 is half of the 1400 passed above and 680 is one 150 step below the password's 530,
  // which gives y = 20. If the card height changes, the 700 must change with it.
  signup.referralText = &ui::TextField(signupCard, "Referral", (english ? kEnglishFields : kPersianFields).referral,
                                       {760, 120}, {0, 700 - 680}, ui::FieldKind::Plain, ui::WritingOf(english));
  // The login card has no referral field, so it is 200 units shorter and the returned card isn't
  // needed.
  BuildForm(loginHolder, login, english ? kEnglishLogin : kPersianLogin, english, 1200,
            [&login] { login.Login_Clicked(); }, [&login] { login.Reject(); }, [&login] { login.SwitchToSignup(); });
  return signup;
}

}  // namespace tarvix
