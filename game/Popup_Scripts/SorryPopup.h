// The message popup of every screen, with an optional action run after it closes.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"
#include "ui/Widgets.h"

namespace tarvix {

class SorryPopup : public engine::Component, public engine::SingleInstance<SorryPopup> {
 public:
  engine::Node* content = nullptr;
  engine::Text* message = nullptr;
  bool english = false;  // built for the English hub

  // The English hub shows the message's English text when it has one.
  void ShowPopup(const ui::EditionText& text, std::function<void()> afterCloseAction = {});
  void ShowPopup(std::string_view text, std::function<void()> afterCloseAction = {}) {
    ShowPopup(ui::EditionText{text, {}}, std::move(afterCloseAction));
  }
  void ClosePopup();

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  std::function<void()> afterClose_;  // kept until the next ShowPopup
};

SorryPopup& BuildSorryPopup(engine::Node& parent, bool english = false);

}  // namespace tarvix
