/*
 * Shows and hides the enlarged frame together with its dimmed panel, either of which may be unset.
 * In the bonza mode Start switches the component's own node off.
 */
#include "effects/FrameZoom.h"

#include "Helper_Scripts/GameManager.h"

namespace tarvix {

void FrameZoom::Start() {
  if (GameManager::instance && GameManager::instance->selectedMode == GameplayModes::BonzaMode) node().SetActive(false);
}

void FrameZoom::ZoomFrame() {
  if (transparentPanel) transparentPanel->SetActive(true);
  if (ZoomedFrame) ZoomedFrame->SetActive(true);
}

void FrameZoom::ExitZoom() {
  if (transparentPanel) transparentPanel->SetActive(false);
  if (ZoomedFrame) ZoomedFrame->SetActive(false);
}

}  // namespace tarvix
