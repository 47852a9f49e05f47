/*
 * Builds the settings card in one of two languages and keeps its changing parts, the sound button
 * and the account line, up to date. The builder sets the fixed captions once and leaves the sound
 * caption and the account line empty; Show fills them from the game manager before the card
 * becomes visible. The buttons hold little logic of their own: they forward to the main menu, to
 * other popups or to the screenshot cleaner. The language is stored in the popup at build time, so
 * later texts match the fixed ones.
 */
#include "Popup_Scripts/SettingsPopup.h"

#include "Helper_Scripts/GameManager.h"
#include "Menu_Scripts/MainMenuScript.h"
#include "effects/ScalePops.h"
#include "ui/Widgets.h"
#include "Popup_Scripts/LoginPopup.h"
#include "Popup_Scripts/PopupManager.h"
#include "Popup_Scripts/SignupPopup.h"
#include "WebService_Scripts/WebServices/RegisterWebServices.h"
#include "rewards/PrizeListPopup.h"
#include "rewards/ReferralPopup.h"
#include "engine/platform/platform.h"
#include "engine/text/persian.h"
#include "social/AskFriendScript.h"

namespace tarvix {
namespace {

using engine::Color;

// The captions of one language. Both tables below fill it by position, so a new field needs its
// text at the same place in each of them; swapped entries would still compile, since the fields
// have one type.
struct SettingsTexts {
  const char* title;
  const char* soundOn;
  const char* soundOff;
  const char* rate;
  const char* invite;
  const char* friendCode;
  const char* guest;
  const char* accountOf;  // followed by the registered name
  const char* account;
  const char* clearScreenshots;
};

constexpr SettingsTexts kPersianTexts{"تنظیمات", "صدا: روشن", "صدا: خاموش", "به بازی امتیاز بده", "دعوت از دوستان",
                                      "کد دعوت دوستم", "هنوز حساب نداری؛ ثبت نام کن یا وارد شو", "حساب تو: ",
                                      "ثبت نام یا ورود", "پاک کردن عکس ها"};
constexpr SettingsTexts kEnglishTexts{"Settings", "Sound: on", "Sound: off", "Rate the game", "Invite friends",
                                      "A friend's code", "No account yet: sign up or log in", "Your account: ",
                                      "Sign up or log in", "Clear saved screenshots"};

// Returns a reference to one of two constants, so callers may keep it for as long as they like.
const SettingsTexts& TextsOf(bool english) { return english ? kEnglishTexts : kPersianTexts; }

// The account line: the registered name, or what a guest can do.
std::string AccountLine(const Player& player, const SettingsTexts& texts) {
  // A guest gets the hint instead of a name. A registered player with no stored name still gets
  // the line, ending after the prefix, since value_or supplies an empty string.
  if (!RegisterWebServices::IsRegistered(player)) return texts.guest;
  return texts.accountOf + player.UserName.value_or("");
}

// English has three forms: 0 gives "No saved screenshots to clear", 1 gives "1 saved screenshot
// cleared" and 3 gives "3 saved screenshots cleared". Persian uses the same noun after any number,
// so it only sets zero apart.
std::string ClearedToast(int deleted, bool english) {
  const std::string count = std::to_string(deleted);
  if (english) {
    if (deleted == 0) return "No saved screenshots to clear";
    return count + (deleted == 1 ? " saved screenshot cleared" : " saved screenshots cleared");
  }
  return engine::PersianDisplay(deleted == 0 ? std::string("عکس ذخیره شده ای نیست") : count + " عکس ذخیره شده پاک شد");
}

}  // namespace

// Reads the mute state and the player afresh on each opening, because either may have changed
// while the card was hidden. Needs a live GameManager, and the widgets the builder connects.
void SettingsPopup::Show() {
  GameManager& game = *GameManager::instance;
  ShowSound(game.isMute);
  ui::SetText(*accountText, AccountLine(game.player, TextsOf(english)), ui::WritingOf(english));
  content->SetActive(true);
}

void SettingsPopup::ClearSavedScreenshots() {
  // The clearing runs first, as the argument, and the number it returns picks the wording of the
  // toast.
  engine::ShowToast(ClearedToast(AskFriendScript::Clear_SavedScreenShots(), english));
}

// Shows the state the sound is in, not what a press would do: mute = true gives the "off" icon and
// caption. It only draws and leaves the setting itself alone.
void SettingsPopup::ShowSound(bool mute) {
  soundIcon->picture = mute ? "icon_sound_off" : "icon_sound_on";
  const SettingsTexts& texts = TextsOf(english);
  ui::SetText(*soundText, mute ? texts.soundOff : texts.soundOn, ui::WritingOf(english));
}

SettingsPopup& BuildSettingsPopup(engine::Node& parent, MainMenuScript& menu, bool english) {
  engine::Node& holder = parent.AddChild("SettingsPopup");
  holder.drawOrder = 48;
  auto& popup = holder.AddComponent<SettingsPopup>();
  // Set before anything is shown, since Show, ShowSound and the toast choose their language from
  // it.
  popup.english = english;
  const SettingsTexts& texts = TextsOf(english);
  const ui::Writing writing = ui::WritingOf(english);
  engine::Node& card = PoppingCard(holder, popup.content, {920, 1420});
  engine::Node& content = *popup.content;
  ui::Picture(card, "Icon", "icon_settings", {150, 150}, {0, 600});
  ui::Label(card, "Title", texts.title, {760, 110}, {0, 460}, 72, ui::palette::kTitle, true, writing);
  // The button has no caption of its own; the icon and label below are its children, so ShowSound
  // can change them separately. The handlers capture `menu` by reference, so the menu must live as
  // long as these buttons can be pressed.
  auto& sound = ui::PushButton(card, "Sound", "button_orange", {640, 140}, {0, 260}, Color::White(), "",
                               [&menu] { menu.ChangeMute(); });
  popup.soundIcon = &ui::Picture(sound.node(), "Icon", "icon_sound_on", {90, 90}, {-240, 4});
  popup.soundText = &ui::Label(sound.node(), "Caption", "", {440, 110}, {40, 4}, 54, Color::White(), true);
  ui::PushButton(card, "Rate", "button_blue", {640, 130}, {0, 100}, Color::White(), texts.rate,
                 [&menu] { menu.RateCafeBazaar(); }, writing);
  // Looks the popup up at the moment of the press, so it may be built after this card; while it is
  // absent the press does nothing.
  ui::PushButton(card, "Invite", "button_purple", {640, 130}, {0, -40}, Color::White(), texts.invite, [] {
    if (PrizeListPopup::instance && PrizeListPopup::instance->referralPopup) PrizeListPopup::instance->referralPopup->Show();
  }, writing);
  ui::PushButton(card, "FriendCode", "button_purple", {640, 130}, {0, -180}, Color::White(), texts.friendCode, [] {
    if (PopupManager::instance) PopupManager::instance->ShowReferralEntryPopup();
  }, writing);
  popup.accountText = &ui::Label(card, "Account", "", {800, 90}, {0, -310}, 40, ui::palette::kInk);
  // Closes this card first, then sets both request flags before the login screen opens, so a login
  // started there finds them in place. The route goes through the sign-up popup because that one
  // holds the link to the login popup.
  ui::PushButton(card, "Account", "button_green", {640, 130}, {0, -430}, Color::White(), texts.account,
                 [&popup, &menu] {
                   popup.Close();
                   RegisterWebServices::isNormal = true;  // afterwards the initial data is fetched again
                   RegisterWebServices::isLeaderboard = false;
                   if (menu.signupPopup) menu.signupPopup->SwitchToLogin();
                 }, writing);
  ui::PushButton(card, "Screenshots", "button_red", {640, 120}, {0, -580}, Color::White(), texts.clearScreenshots,
                 [&popup] { popup.ClearSavedScreenshots(); }, writing);
  auto& close = ui::PushButton(card, "Close", "button_round_red", {110, 110}, {400, 650}, Color::White(), "",
                               [&popup] { popup.Close(); });
  ui::Picture(close.node(), "Icon", "icon_close", {60, 60}, {0, 2});
  // Starts hidden; the first Show fills the texts left empty above.
  content.SetActive(false);
  return popup;
}

}  // namespace tarvix
