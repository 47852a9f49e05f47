/*
 * Shows the player's invitation code and sends invitations, and in a second popup passes a
 * friend's code to the registration service. Each send button builds its text through Invitation
 * and hands it to IntentManager; the routes differ in channel, titles, picture and target app. The
 * language chosen at build time is kept in the first popup, since its texts are put together again
 * at each press. Both builders return their popup with its content hidden until Show.
 */
#include "rewards/ReferralPopup.h"

#include "Helper_Scripts/GameManager.h"
#include "effects/ScalePops.h"
#include "ui/Widgets.h"
#include "Popup_Scripts/FormWidgets.h"
#include "WebService_Scripts/WebServices/RegisterWebServices.h"
#include "engine/util/content.h"
#include "engine/util/settings.h"
#include "social/IntentManager.h"
#include "social/ShareTexts.h"

namespace tarvix {
namespace {

using engine::Color;

// What the share sheet shows over the invitation: its subject and the titles of the app choosers.
struct ShareTitles {
  // Used by the open chooser only; the Telegram routes pass an empty subject.
  const char* subject;
  const char* chooser;
  // Used by both Telegram routes, with and without the card picture.
  const char* telegramChooser;
};
// Filled by position, so both tables must keep the field order of ShareTitles.
constexpr ShareTitles kPersianTitles{"تارویکس", "ارسال با کدام اپ؟", "با کدام اپ؟"};
constexpr ShareTitles kEnglishTitles{"Tarvix", "Send with which app?", "Which app?"};

const ShareTitles& TitlesOf(bool english) { return english ? kEnglishTitles : kPersianTitles; }

// The download link is read from the settings at each call, and the channel selects the wording,
// so one change here reaches every send button.
std::string Invitation(ReferralChannel channel, bool english) {
  return ReferralShareText(channel, engine::Settings::Get("shareDownloadLink"), english);
}

}  // namespace

// The code is read at each opening and not at build time, so the popup shows the current one. A
// player without a code gets an empty plate. GameManager must already exist when this is called.
void ReferralPopup::Show() {
  codeText->text = GameManager::instance->playerExtra.ReferralCode.value_or("");
  content->SetActive(true);
}

// Names no target app, so the player picks one under the chooser title.
void ReferralPopup::ShareWithChooser() {
  const ShareTitles& titles = TitlesOf(english);
  IntentManager::Share(Invitation(ReferralChannel::Chooser, english), titles.subject, titles.chooser);
}

void ReferralPopup::ShareReferralWithSms() { IntentManager::Sms(Invitation(ReferralChannel::Sms, english)); }

// The empty fourth argument stands where OnAllow passes its picture path; it is needed here to
// reach the network argument after it.
void ReferralPopup::ShareReferralWithTelegram() {
  IntentManager::Share(Invitation(ReferralChannel::Telegram, english), "", TitlesOf(english).telegramChooser, {},
                       SocialNetworkType::Telegram);
}

// The same Telegram invitation as the plain route, with the share card attached. The picture is
// read from the game's content folder, so nothing is downloaded for it.
void ReferralPopup::OnAllow() {
  const std::string card = (engine::ContentFolder() / "Pictures" / "share_card.png").string();
  IntentManager::Share(Invitation(ReferralChannel::Telegram, english), "", TitlesOf(english).telegramChooser, card,
                       SocialNetworkType::Telegram);
}

// Sends the text as typed and closes at once, without waiting for the service's answer.
void ReferralEntryPopup::VerifyReferralCode() {
  RegisterWebServices::VerifyReferralCode(codeField->text);
  Close();
}

ReferralPopup& BuildReferralPopup(engine::Node& parent, bool english) {
  const ui::Writing writing = ui::WritingOf(english);
  engine::Node& holder = parent.AddChild("ReferralPopup");
  holder.drawOrder = 52;
  auto& popup = holder.AddComponent<ReferralPopup>();
  popup.english = english;
  // PoppingCard fills in popup.content, so the reference to it can only be taken afterwards.
  engine::Node& card = PoppingCard(holder, popup.content, {920, 1100});
  engine::Node& content = *popup.content;
  ui::Picture(card, "Icon", "icon_share", {160, 160}, {0, 430});
  ui::Label(card, "Title", english ? "Invite your friends" : "دوستانت را دعوت کن", {800, 110}, {0, 300}, 66,
            ui::palette::kTitle, true, writing);
  ui::Label(card, "Hint",
            english ? "Each friend who signs up with your code brings you coins"
                    : "هر دوستی که با کد تو ثبت نام کند، برایت سکه می آورد",
            {820, 120}, {0, 190}, 40, ui::palette::kInk, false, writing);
  engine::Node& plate = ui::Picture(card, "CodePlate", "word_plate", {560, 130}, {0, 50}).node();
  // Starts empty; Show writes the code into it.
  popup.codeText = &ui::Label(plate, "Code", "", {520, 110}, {0, 0}, 64, ui::palette::kTitle, true);
  // The code reads from left to right even on the Persian popup.
  popup.codeText->rightToLeft = false;
  ui::PushButton(card, "Share", "button_green", {600, 130}, {0, -120}, Color::White(),
                 english ? "Send an invitation" : "ارسال دعوت", [&popup] { popup.ShareWithChooser(); }, writing);
  // This and the Telegram button share one row: 290 wide at x -155 and 155, they leave 20 between
  // them and together span -300 to 300, the width of the buttons above and below.
  ui::PushButton(card, "Sms", "button_blue", {290, 120}, {-155, -280}, Color::White(), english ? "SMS" : "پیامک",
                 [&popup] { popup.ShareReferralWithSms(); }, writing);
  ui::PushButton(card, "Telegram", "button_blue", {290, 120}, {155, -280}, Color::White(), english ? "Telegram" : "تلگرام",
                 [&popup] { popup.ShareReferralWithTelegram(); }, writing);
  ui::PushButton(card, "Card", "button_purple", {600, 120}, {0, -420}, Color::White(),
                 english ? "Send an invitation card" : "ارسال کارت دعوت", [&popup] { popup.OnAllow(); }, writing);
  auto& close = ui::PushButton(card, "Close", "button_round_red", {110, 110}, {390, 480}, Color::White(), "", [&popup] { popup.Close(); });
  ui::Picture(close.node(), "Icon", "icon_close", {60, 60}, {0, 2});
  content.SetActive(false);
  return popup;
}

// Unlike the other builder, this one does not store the language, because it only affects texts
// that are fixed here.
ReferralEntryPopup& BuildReferralEntryPopup(engine::Node& parent, bool english) {
  const ui::Writing writing = ui::WritingOf(english);
  engine::Node& holder = parent.AddChild("ReferralEntryPopup");
  holder.drawOrder = 52;
  auto& popup = holder.AddComponent<ReferralEntryPopup>();
  engine::Node& card = PoppingCard(holder, popup.content, {900, 700});
  engine::Node& content = *popup.content;
  ui::Label(card, "Title", english ? "Enter your friend's code" : "کد دعوت دوستت را بنویس", {800, 110}, {0, 220}, 60,
            ui::palette::kTitle, true, writing);
  popup.codeField = &ui::TextField(card, "Code", english ? "Invitation code" : "کد دعوت", {700, 120}, {0, 50},
                                   ui::FieldKind::Plain, writing);
  // Keeps a typed code in left-to-right order whatever the language of the prompt.
  popup.codeField->rightToLeft = false;
  ui::PushButton(card, "Accept", "button_green", {460, 140}, {0, -160}, Color::White(), english ? "Send" : "ثبت کد",
                 [&popup] { popup.VerifyReferralCode(); }, writing);
  auto& close = ui::PushButton(card, "Close", "button_round_red", {110, 110}, {380, 280}, Color::White(), "", [&popup] { popup.Close(); });
  ui::Picture(close.node(), "Icon", "icon_close", {60, 60}, {0, 2});
  // Hides the content but leaves the holder and its component active, so Show only has to switch
  // the content on.
  content.SetActive(false);
  return popup;
}

}  // namespace tarvix
