/*
 * Asks for a second press before the back key leaves a screen, and opens the edition's menu. The
 * state between presses lives in the caller's flag, so each screen confirms separately.
 */
#include "Menu_Scripts/BackKeyConfirm.h"

#include <string>

#include "Menu_Scripts/Edition.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/persian.h"

namespace tarvix {

bool ConfirmBackKey(engine::Component& owner, bool& quitTrigger, std::string_view warning) {
  if (quitTrigger) return true;
  engine::ShowToast(std::string(warning), engine::ToastLength::Long);
  quitTrigger = true;
  // The timer keeps a reference to the flag, so the flag must live as long as the owner's timers.
  owner.Invoke([&quitTrigger] { quitTrigger = false; }, 2);
  return false;
}

bool BackKeyLeavesGameplay(engine::Component& owner, bool& quitTrigger) {
  // Frames without a press end here and leave the flag alone.
  if (!engine::CurrentInput().GetKeyDown(engine::Key::Back)) return false;
  const std::string warning = IsEnglishEdition() ? "To return to main menu press back again"
                                                 : engine::PersianDisplay("برای بازگشت بار دیگر دکمه back را بزنید");
  return ConfirmBackKey(owner, quitTrigger, warning);
}

void LoadEditionMainMenu() {
  const std::string_view menu = EditionMainMenu();
  if (engine::Runtime::Current().scenes().IsRegistered(menu)) engine::LoadSceneAsync(menu);
}

}  // namespace tarvix
