/*
 * Shows and hides the rating popup and the video button; both nodes are optional, and a missing
 * one is skipped.
 */
#include "cookie/SharedCookieScripts.h"

#include "Helper_Scripts/Prefs.h"
#include "Menu_Scripts/Edition.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/util/analytics.h"
#include "engine/util/settings.h"

namespace tarvix {

void SharedCookieScripts::ShowRatePopup() {
  if (ratePanel) ratePanel->SetActive(true);
}

void SharedCookieScripts::CloseRatePopup() {
  if (ratePanel) ratePanel->SetActive(false);
}

// The popup closes before the page opens, and the answer is saved even when the platform offers no
// way to open it.
void SharedCookieScripts::RateYes() {
  CloseRatePopup();
  // On a phone the store app opens its own rating page; elsewhere the page opens in a browser.
  if (auto& urls = engine::CurrentPlatform().urls) urls->Open(engine::Settings::Get(engine::setting::kStoreRatingPage));
  Prefs::Set(keys::cafeBazaarComment, std::string("true"));
}

void SharedCookieScripts::RateNo() { CloseRatePopup(); }

void SharedCookieScripts::EnableVideoButton(bool isActive) {
  if (videoButton == nullptr) return;
  // The English edition hides the button whatever was asked for, and returns before the event is
  // logged.
  if (IsEnglishEdition()) {
    videoButton->SetActive(false);
    return;
  }
  if (isActive) engine::LogCustomEvent("AdEnabled");
  videoButton->SetActive(isActive);
}

}  // namespace tarvix
