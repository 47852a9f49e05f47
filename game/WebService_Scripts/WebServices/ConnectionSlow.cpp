/*
 * Switches the weak-connection picture on and off; both calls do nothing while Wifi is unset.
 */
#include "WebService_Scripts/WebServices/ConnectionSlow.h"

#include "engine/scene/node.h"

namespace tarvix {

void ConnectionSlow::ShowWifi() {
  if (Wifi) Wifi->SetActive(true);
}

void ConnectionSlow::HideWifi() {
  if (Wifi) Wifi->SetActive(false);
}

}  // namespace tarvix
