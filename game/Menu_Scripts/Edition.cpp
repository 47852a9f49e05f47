/*
 * Decides between the Persian and English editions from the server's initial data, and maps that
 * choice to the hub scene to open.
 */
#include "Menu_Scripts/Edition.h"

#include "WebService_Scripts/WebServices/InitialDataWebServices.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"

namespace tarvix {

namespace {
constexpr std::string_view kPersianHub = "MainMenu";
constexpr std::string_view kEnglishHub = "MainMenuEnglish";
}  // namespace

bool IsEnglishEdition() { return InitialDataWebServices::result.isEng; }

bool ServerNamesEnglishEdition() { return IsEnglishEdition() || InitialDataWebServices::answeredEnglishEdition; }

std::string_view EditionMainMenu() {
  if (!ServerNamesEnglishEdition()) return kPersianHub;
  // An English hub that is not registered falls back to the Persian one, so the result can differ
  // from the edition.
  return engine::Runtime::Current().scenes().IsRegistered(kEnglishHub) ? kEnglishHub : kPersianHub;
}

bool IsMainMenuScene(std::string_view scene) { return scene == kPersianHub || scene == kEnglishHub; }

}  // namespace tarvix
