// The weak-connection indicator of the online match.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/single_instance.h"

namespace tarvix {

class ConnectionSlow : public engine::Component, public engine::SingleInstance<ConnectionSlow> {
 public:
  engine::Ref<engine::Node> Wifi;  // the picture that tells of a weak connection

  void Awake() override { ClaimInstance(this); }  // the first one is the shared instance
  void ShowWifi();
  void HideWifi();
};

}  // namespace tarvix
