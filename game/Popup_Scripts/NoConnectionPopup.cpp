/*
 * Shows a message passed by the caller and, on closing, runs a process-wide callback before hiding
 * the card.
 */
#include "Popup_Scripts/NoConnectionPopup.h"

#include "effects/ScalePops.h"
#include "ui/Widgets.h"

namespace tarvix {

void NoConnectionPopup::ShowPopup(std::string_view text) {
  ui::SetText(*message, text);
  content->SetActive(true);
}

void NoConnectionPopup::ClosePopup() {
  // May be unset, and calling an empty std::function throws. The popup's content is used
  // afterwards, so the callback must not destroy this popup on the spot.
  if (returnToHome) returnToHome();
  content->SetActive(false);
}

NoConnectionPopup& BuildNoConnectionPopup(engine::Node& parent) {
  engine::Node& holder = parent.AddChild("NoConnectionPopup");
  holder.drawOrder = 65;
  auto& popup = holder.AddComponent<NoConnectionPopup>();
  engine::Node& card = PoppingCard(holder, popup.content, {880, 660});
  engine::Node& content = *popup.content;
  ui::Picture(card, "Icon", "icon_wifi_weak", {150, 150}, {0, 200});
  popup.message = &ui::Label(card, "Message", "", {760, 260}, {0, 10}, 48, ui::palette::kInk);
  ui::PushButton(card, "Ok", "button_green", {400, 150}, {0, -220}, engine::Color::White(), "باشه",
                 [&popup] { popup.ClosePopup(); });
  content.SetActive(false);
  return popup;
}

}  // namespace tarvix
