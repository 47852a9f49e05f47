#include "Popup_Scripts/ForceUpdatePopup.h"

#include "effects/ScalePops.h"
#include "ui/Widgets.h"
#include "social/IntentManager.h"

namespace tarvix {

void ForceUpdatePopup::Button_Clicked() { IntentManager::OpenSetting("storePage"); }

ForceUpdatePopup& BuildForceUpdatePopup(engine::Node& parent) {
  engine::Node& holder = parent.AddChild("ForceUpdatePopup");
  holder.drawOrder = 70;
  auto& popup = holder.AddComponent<ForceUpdatePopup>();
  engine::Node& content = holder.AddChild("Content");
  popup.content = &content;
  engine::Node& card = ui::PopupCard(content, {900, 760});
  card.AddComponent<PopupAnimation>();
  ui::Picture(card, "Icon", "icon_next", {150, 150}, {0, 260});
  ui::Label(card, "Title", "نسخه تازه آمده است", {800, 110}, {0, 130}, 66, ui::palette::kTitle, true);
  ui::Label(card, "Text", "برای ادامه بازی، نسخه تازه تارویکس را نصب کنید", {800, 160}, {0, -10}, 44);
  ui::PushButton(card, "Update", "button_green", {520, 150}, {0, -230}, engine::Color::White(), "بروزرسانی",
                 [&popup] { popup.Button_Clicked(); });
  content.SetActive(false);
  return popup;
}

}  // namespace tarvix
