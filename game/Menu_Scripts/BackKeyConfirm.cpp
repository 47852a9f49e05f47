#include "Menu_Scripts/BackKeyConfirm.h"

#include <string>

#include "engine/platform/platform.h"

namespace tarvix {

bool ConfirmBackKey(engine::Component& owner, bool& quitTrigger, std::string_view warning) {
  if (quitTrigger) return true;
  engine::ShowToast(std::string(warning), engine::ToastLength::Long);
  quitTrigger = true;
  owner.Invoke([&quitTrigger] { quitTrigger = false; }, 2);
  return false;
}

}  // namespace tarvix
