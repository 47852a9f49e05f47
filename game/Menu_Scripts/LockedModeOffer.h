// What the locked-mode panel says and asks for each locked mode.
#pragma once

#include <string>

#include "Helper_Scripts/EnumHelpers.h"

namespace tarvix {

struct LockedModeOffer {
  std::string message;
  int price = 2000;
  std::string englishMessage;  // for the English hub, naming the parts as its cards do
  friend bool operator==(const LockedModeOffer&, const LockedModeOffer&) = default;
};

LockedModeOffer OfferFor(GameplayModes mode, Lang modeLanguage);

}  // namespace tarvix
