// The online area's lost-connection popup: closing it leaves the online area for the main menu.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

class NoConnectionPopup : public engine::Component, public engine::SingleInstance<NoConnectionPopup> {
 public:
  // The online area's way back to the main menu, set by the online area.
  static inline std::function<void()> returnToHome;

  engine::Node* content = nullptr;
  engine::Text* message = nullptr;

  void ShowPopup(std::string_view text);
  void ClosePopup();

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
};

NoConnectionPopup& BuildNoConnectionPopup(engine::Node& parent);

}  // namespace tarvix
