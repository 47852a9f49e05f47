/*
 * Assembles the online scene: one canvas with a background, the area holding the five screens, and
 * the layers drawn above them. The screens' nodes are stored in OnlineMenuManager, which is then
 * asked to show the first one.
 */
#include "online/OnlineScreen.h"

#include "story/TutorialScript.h"
#include "ui/Widgets.h"
#include "Popup_Scripts/PromptBuyItemPopup.h"
#include "Popup_Scripts/SorryPopup.h"
#include "effects/ParticleScripts.h"
#include "engine/ui/camera.h"
#include "online/OnlineMenuManager.h"
#include "online/OnlineWheelOfChance.h"

namespace tarvix {

engine::Node& WaitingOverlay(engine::Node& parent, std::string name, std::string_view text, bool dimmed) {
  engine::Node& overlay = parent.AddChild(std::move(name));
  overlay.drawOrder = 70;
  if (dimmed) ui::DimLayer(overlay, "Dim");
  ui::Picture(overlay, "Spinner", "spinner", {170, 170}, {0, 60});
  ui::Label(overlay, "Text", text, {800, 100}, {0, -90}, 52, engine::Color::White(), true);
  overlay.SetActive(false);
  return overlay;
}

void BuildOnlineGameplay(engine::Node& root) {
  engine::Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<engine::Canvas>();
  ui::Picture(canvas, "Background", "bg_online", {engine::kDesignWidth, engine::kDesignHeight}, {0, 0},
              engine::Color::White());

  engine::Node& area = canvas.AddChild("OnlineArea");
  auto& manager = area.AddComponent<OnlineMenuManager>();
  manager.onlineMenu = &area;
  manager.initialOnlineLoadingMenu = &BuildMatchTypeScreen(area);
  manager.characterSelectMenu = &BuildCharacterSelectScreen(area);
  manager.opponentFinderMenu = &BuildOpponentFinderScreen(area);
  manager.beforeAfterMatchMenu = &BuildBeforeAfterScreen(area);
  manager.gameplayMenu = &BuildMatchScreen(area);
  manager.loading = &WaitingOverlay(canvas, "Loading", "در حال جستجوی حریف...", true);

  // The wheel, loading overlay and popups hang from the canvas, beside the area and not inside it.
  // Their draw orders stack them: wheel 60, loading 70, popups 80, message popup 90.
  manager.wheelOfFortune = &BuildOnlineWheel(canvas);
  BuildOnlinePopups(canvas);
  BuildPromptBuyItemPopup(canvas);
  BuildSorryPopup(canvas).node().drawOrder = 90;
  BuildParticles(canvas);
  BuildTutorial(canvas);
  // Comes last because the screens start hidden and the manager needs its pointers set before it
  // can switch to one.
  manager.GoToInitialOnlineLoadingMenu();
}

}  // namespace tarvix
