/*
 * Picks the way of naming the price by whether a CoinsOfferPopup instance exists at the time of
 * the call. The balance is not looked at here, so a caller compares it first and takes no coins
 * when it calls this.
 */
#include "hints/HintRefusal.h"

#include <string>

#include "Helper_Scripts/GameManager.h"
#include "Menu_Scripts/Edition.h"
#include "hints/CoinsOfferPopup.h"
#include "engine/platform/platform.h"
#include "engine/text/persian.h"

namespace tarvix {

void TellTooFewCoinsFor(int hintCost) {
  GameManager::instance->PlayFailClip();
  if (CoinsOfferPopup::instance) {
    CoinsOfferPopup::instance->Show(hintCost);
    return;
  }
  // The coins the hint needs, against what the box shows.
  engine::ShowToast(IsEnglishEdition() ? "Not enough coins: this hint costs " + std::to_string(hintCost)
                                       : engine::PersianDisplay("سکه کافی نداری: این راهنما " +
                                                                std::to_string(hintCost) + " سکه است"),
                    engine::ToastLength::Long);
}

}  // namespace tarvix
