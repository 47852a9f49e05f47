/*
 * Builds the online area's popups under one holder node and wires them to the
 * OnlineMenuPopupManager on it. MessagePopup makes each popup and stores its label in the
 * manager's field, while the button's callback goes back to that manager.
 */
#include "ui/Widgets.h"
#include "online/OnlineMenuPopupManager.h"
#include "online/OnlineScreen.h"
#include "effects/ScalePops.h"

namespace tarvix {

namespace {

namespace palette = ui::palette;

// A popup of a card with a message and one button; hidden at first.
engine::Node& MessagePopup(engine::Node& canvas, std::string name, engine::Text*& message, std::string_view button,
                           std::function<void()> onClick) {
  engine::Node& popup = canvas.AddChild(std::move(name));
  popup.drawOrder = 80;
  engine::Node& card = PoppingCard(popup, {900, 720});
  // `message` is a reference to the manager's pointer, so the Show methods can fill this empty
  // label later.
  message = &ui::Label(card, "Message", "", {800, 440}, {0, 80}, 46, palette::kInk);
  ui::PushButton(card, "Button", "button_green", {420, 150}, {0, -250}, engine::Color::White(), button, std::move(onClick));
  popup.SetActive(false);
  return popup;
}

}  // namespace

void BuildOnlinePopups(engine::Node& canvas) {
  engine::Node& holder = canvas.AddChild("OnlinePopups");
  holder.drawOrder = 80;
  auto& popups = holder.AddComponent<OnlineMenuPopupManager>();
  popups.infoPopup = &MessagePopup(holder, "Info", popups.infoText, "باشه", [&popups] { popups.HideInfoPopup(); });
  popups.noConnectionPopup = &MessagePopup(holder, "NoConnection", popups.noConnectionText, "بازگشت",
                                           [&popups] { popups.CloseNoConnectionPopup(); });
  // The callback reads congratPopup when clicked, by which time this assignment is done.
  popups.congratPopup = &MessagePopup(holder, "Congrat", popups.congratText, "باشه",
                                      [&popups] { popups.congratPopup->SetActive(false); });
  popups.popups = {popups.infoPopup, popups.congratPopup};
}

}  // namespace tarvix
