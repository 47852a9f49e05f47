#include "Menu_Scripts/BackKeyConfirm.h"

#include <string>

#include "engine/ui/toast.h"

namespace tarvix {

bool BackKeyConfirm::Press(engine::Component& owner, std::string_view warning) {
  if (armed_) return true;
  engine::ShowToast(std::string(warning), engine::ToastLength::Long);
  armed_ = true;
  owner.Invoke([this] { armed_ = false; }, 2);
  return false;
}

}  // namespace tarvix
