/*
 * Presents a card whose single button opens the store page. The card is built before the edition
 * is known, so Show receives the language and rewrites all three texts before making the card
 * visible. None of the methods here hides it again.
 */
#include "Popup_Scripts/ForceUpdatePopup.h"

#include "effects/ScalePops.h"
#include "ui/Widgets.h"
#include "social/IntentManager.h"

namespace tarvix {
namespace {

constexpr ui::EditionText kTitle{"نسخه تازه آمده است", "A new version is out"};
constexpr ui::EditionText kMessage{"برای ادامه بازی، نسخه تازه تارویکس را نصب کنید", "Install the new Tarvix\nto keep playing"};
constexpr ui::EditionText kButton{"بروزرسانی", "Update"};

}  // namespace

void ForceUpdatePopup::Show(bool english) {
  ui::SetText(*titleText, kTitle, english);
  ui::SetText(*messageText, kMessage, english);
  ui::SetText(*buttonText, kButton, english);
  content->SetActive(true);
}

void ForceUpdatePopup::Button_Clicked() { IntentManager::OpenSetting("storePage"); }

ForceUpdatePopup& BuildForceUpdatePopup(engine::Node& parent) {
  engine::Node& holder = parent.AddChild("ForceUpdatePopup");
  // Higher than the account popups (50), the popup manager (55) and the lost-connection popup
  // (65).
  holder.drawOrder = 70;
  auto& popup = holder.AddComponent<ForceUpdatePopup>();
  engine::Node& card = PoppingCard(holder, popup.content, {900, 760});
  engine::Node& content = *popup.content;
  ui::Picture(card, "Icon", "icon_next", {150, 150}, {0, 260});
  // The Persian wording here is only a starting value that Show replaces, in either language.
  popup.titleText = &ui::Label(card, "Title", kTitle.persian, {800, 110}, {0, 130}, 66, ui::palette::kTitle, true);
  popup.messageText = &ui::Label(card, "Text", kMessage.persian, {800, 160}, {0, -10}, 44);
  auto& update = ui::PushButton(card, "Update", "button_green", {520, 150}, {0, -230}, engine::Color::White(),
                                kButton.persian, [&popup] { popup.Button_Clicked(); });
  // Keeps the caption that the button created, so Show can change its text without rebuilding the
  // button.
  popup.buttonText = &ui::CaptionOf(update);
  content.SetActive(false);
  return popup;
}

}  // namespace tarvix
