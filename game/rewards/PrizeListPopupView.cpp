// The gifts popup's nodes: a card of gift buttons over the dimmed menu.
#include <string>

#include "effects/ScalePops.h"
#include "ui/Widgets.h"
#include "Popup_Scripts/FormWidgets.h"
#include "engine/text/persian.h"
#include "rewards/PrizeListPopup.h"

namespace tarvix {
namespace {

using engine::Color;

// One row per follow or partner button. The id links the row to its prize and its badge slot, so
// the order of the rows carries no meaning.
struct OneTimeButton {
  OneTimePrizeId id;
  const char* caption;
  const char* englishCaption;
  const char* picture;
  engine::Vec2 position;
};

// A grid of two by two: buttons 400 wide at x -210 and 210 leave 20 between the columns, and 120
// high at y 180 and 40 they leave 20 between the rows.
constexpr OneTimeButton kOneTimeButtons[] = {
    {OneTimePrizeId::Telegram, "کانال تلگرام", "Telegram", "button_blue", {-210, 180}},
    {OneTimePrizeId::Instagram, "صفحه اینستاگرام", "Instagram", "button_purple", {210, 180}},
    {OneTimePrizeId::FirstPartnerApp, "وارندو مدرن", "Varendo", "button_orange", {-210, 40}},
    {OneTimePrizeId::SecondPartnerApp, "ملودریکس", "Melodrix", "button_red", {210, 40}},
};

// Both languages fill this struct by position. A new field needs a value in each table, in the
// same place; a caption left off the end would compile and be a null pointer.
struct GiftsTexts {
  const char* title;
  const char* daily;
  const char* video;
  const char* referral;
  const char* redeemTitle;
  std::string_view redeemPlaceholder;
  const char* redeem;
};

// The 25 in the daily captions is plain text and has to follow kDailyRewardCoins by hand.
constexpr GiftsTexts kPersianTexts{"هدیه ها", "جایزه روزانه: 25 سکه", "تماشای ویدیو و سکه", "دعوت از دوستان",
                                   "کد جایزه داری؟", kPersianRedeemPlaceholder, "ثبت کد"};
constexpr GiftsTexts kEnglishTexts{"Gifts", "Daily reward: 25 coins", "Video for coins", "Invite friends",
                                   "Have a gift code?", kEnglishRedeemPlaceholder, "Redeem"};

}  // namespace

PrizeListPopup& BuildPrizeListPopup(engine::Node& parent, bool english) {
  engine::Node& holder = parent.AddChild("PrizeListPopup");
  holder.drawOrder = 48;
  auto& popup = holder.AddComponent<PrizeListPopup>();
  popup.english = english;
  const GiftsTexts& texts = english ? kEnglishTexts : kPersianTexts;
  const ui::Writing writing = ui::WritingOf(english);
  // PoppingCard creates the content node and stores it in popup.content, so it runs before
  // anything reads that pointer.
  engine::Node& card = PoppingCard(holder, popup.content, {960, 1500});
  engine::Node& content = *popup.content;
  ui::Picture(card, "Icon", "icon_gift", {160, 160}, {0, 700});
  ui::Label(card, "Title", texts.title, {760, 110}, {0, 580}, 76, ui::palette::kTitle, true, writing);
  // Kept in the popup because Show and ClaimDailyReward switch its interactable state.
  popup.dailyRewardButton = &ui::PushButton(card, "Daily", "button_green", {780, 130}, {0, 450}, Color::White(),
                                            texts.daily, [&popup] { popup.ClaimDailyReward(); }, writing);
  popup.videoButton = &ui::PushButton(card, "Video", "button_orange", {780, 130}, {0, 315}, Color::White(),
                                      texts.video, [&popup] { popup.WatchVideoButton_Clicked(); }, writing);
  ui::Picture(popup.videoButton->node(), "Icon", "icon_video", {80, 80}, {-320, 4});
  // Each badge is 84 wide at (-185, 50) on a button of 400 by 120, so it hangs 27 past the left
  // edge and 32 past the top.
  for (const OneTimeButton& entry : kOneTimeButtons) {
    // The node is named after the Persian caption in both hubs; only the visible caption follows
    // the language. The id is copied into the handler, so each button keeps its own prize after
    // the loop.
    auto& button = ui::PushButton(card, entry.caption, entry.picture, {400, 120}, entry.position, Color::White(),
                                  english ? entry.englishCaption : entry.caption,
                                  [&popup, id = entry.id] { popup.ClaimOneTimePrize(id); }, writing);
    // The amount sits on the coin, clear of the button's caption.
    engine::Node& badge = ui::Picture(button.node(), "Badge", "coin_small", {84, 84}, {-185, 50}).node();
    // Shows the value of kOneTimePrizeCoins as fixed text, so the two must be changed together.
    engine::Text& amount = ui::Label(badge, "Amount", "50", {84, 50}, {0, -2}, 30, ui::palette::kTitle, true, writing);
    amount.rightToLeft = false;
    // Stored by id and not by loop position, because Show pairs each badge slot with the prize of
    // the same index.
    popup.badges[static_cast<std::size_t>(entry.id)] = &badge;
    // This one button is remembered because Show hides or shows it according to the server's
    // Activator value.
    if (entry.id == OneTimePrizeId::SecondPartnerApp) popup.secondPartnerButton = &button.node();
  }
  ui::PushButton(card, "Referral", "button_purple", {780, 130}, {0, -110}, Color::White(), texts.referral,
                 [&popup] { popup.ReferralButton_Clicked(); }, writing);
  ui::Label(card, "RedeemTitle", texts.redeemTitle, {760, 80}, {0, -235}, 44, ui::palette::kTitle, true, writing);
  popup.redeemField = &ui::TextField(card, "RedeemCode", texts.redeemPlaceholder, {640, 120}, {0, -345},
                                     ui::FieldKind::Plain, writing);
  // Gift codes are typed from left to right in the Persian hub too.
  popup.redeemField->rightToLeft = false;
  ui::PushButton(card, "Redeem", "button_green", {420, 130}, {0, -500}, Color::White(), texts.redeem,
                 [&popup] { popup.RedeemCode(); }, writing);
  auto& close = ui::PushButton(card, "Close", "button_round_red", {110, 110}, {410, 700}, Color::White(), "",
                               [&popup] { popup.Close(); });
  ui::Picture(close.node(), "Icon", "icon_close", {60, 60}, {0, 2});
  // Only the content is switched off. The holder with the component stays active, which is why
  // FixedUpdate checks whether the content is showing.
  content.SetActive(false);
  return popup;
}

}  // namespace tarvix
