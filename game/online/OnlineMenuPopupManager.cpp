/*
 * Shows and hides the online area's popups by switching their nodes, setting the text before the
 * node appears. Shared messages go on to SorryPopup, and closing the no-connection popup also
 * leaves the area. Nodes, labels and the singletons are tested for null first, so an unwired popup
 * is skipped.
 */
#include "online/OnlineMenuPopupManager.h"

#include "ui/Widgets.h"
#include "Popup_Scripts/SorryPopup.h"
#include "effects/ParticleScripts.h"
#include "engine/scene/node.h"
#include "online/OnlineMenuManager.h"

namespace tarvix {

// Going byte by byte is sound for UTF-8 text: '&' is ASCII and cannot occur inside a multi-byte
// character. Two in a row leave an empty line.
std::string BreakAtAmpersands(std::string_view text) {
  std::string broken;
  for (char c : text) {
    if (c == '&') broken += "\r\n";
    else broken += c;
  }
  return broken;
}

void OnlineMenuPopupManager::ShowInfoPopup(std::string_view text) {
  if (infoText) ui::SetText(*infoText, BreakAtAmpersands(text));
  if (infoPopup) infoPopup->SetActive(true);
}

void OnlineMenuPopupManager::HideInfoPopup() {
  if (infoPopup) infoPopup->SetActive(false);
}

void OnlineMenuPopupManager::ShowSorryPopup(std::string_view text) {
  if (SorryPopup::instance) SorryPopup::instance->ShowPopup(text);
}

void OnlineMenuPopupManager::HidePopup() {
  if (SorryPopup::instance) SorryPopup::instance->ClosePopup();
}

void OnlineMenuPopupManager::ShowNoConnection(std::string_view) {
  if (noConnectionText) ui::SetText(*noConnectionText, kNoConnectionText);
  if (noConnectionPopup) noConnectionPopup->SetActive(true);
}

void OnlineMenuPopupManager::CloseNoConnectionPopup() {
  if (noConnectionPopup) noConnectionPopup->SetActive(false);
  OnlineMenuManager::ReturnToHome();
}

bool OnlineMenuPopupManager::isNoConnectionShown() const { return noConnectionPopup && noConnectionPopup->activeSelf(); }

void OnlineMenuPopupManager::ShowCongratPopup(std::string_view congratulation) {
  if (ParticleScripts::instance) ParticleScripts::instance->SimulateParticle(particleNames::Confetti);
  if (congratText) ui::SetText(*congratText, congratulation);
  if (congratPopup) congratPopup->SetActive(true);
}

// The no-connection popup is not in the list BuildOnlinePopups fills, so this leaves it up.
void OnlineMenuPopupManager::CloseAllPopups() {
  for (engine::Node* popup : popups)
    if (popup) popup->SetActive(false);
  if (SorryPopup::instance) SorryPopup::instance->ClosePopup();
}

}  // namespace tarvix
