/*
 * Shows one message with an OK button and runs an optional action once it is dismissed. ShowPopup
 * stores the action and reveals the card; the button leads to ClosePopup, which hides it and then
 * calls the action.
 */
#include "Popup_Scripts/SorryPopup.h"

#include "effects/ScalePops.h"
#include "ui/Widgets.h"

namespace tarvix {

void SorryPopup::ShowPopup(const ui::EditionText& text, std::function<void()> afterCloseAction) {
  ui::SetText(*message, text, english);
  // Replaces the previous action even when none is passed, so an old one cannot run after a new
  // message.
  afterClose_ = std::move(afterCloseAction);
  content->SetActive(true);
}

void SorryPopup::ClosePopup() {
  content->SetActive(false);
  // The check is needed because calling an empty std::function throws.
  if (afterClose_) afterClose_();
}

SorryPopup& BuildSorryPopup(engine::Node& parent, bool english) {
  engine::Node& holder = parent.AddChild("SorryPopup");
  holder.drawOrder = 60;
  auto& popup = holder.AddComponent<SorryPopup>();
  popup.english = english;
  engine::Node& card = PoppingCard(holder, popup.content, {880, 660});
  engine::Node& content = *popup.content;
  popup.message = &ui::Label(card, "Message", "", {760, 380}, {0, 70}, 52, ui::palette::kInk);
  ui::PushButton(card, "Ok", "button_green", {400, 150}, {0, -220}, engine::Color::White(), english ? "OK" : "باشه",
                 [&popup] { popup.ClosePopup(); }, ui::WritingOf(english));
  content.SetActive(false);
  return popup;
}

}  // namespace tarvix
