// The panel that tells a player they have played every level of the catalog: its Persian or, in
// the English edition, its English wording, and a button that closes it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/text.h"

namespace tarvix {

class AllLevelsFinishedPanel : public engine::Component, public engine::SingleInstance<AllLevelsFinishedPanel> {
 public:
  engine::Node* panel = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* bodyText = nullptr;
  engine::Text* closeCaption = nullptr;

  void Show();
  void Close();
  bool shown() const;

  void Awake() override { ClaimInstance(this); }
  void OnDestroy() override { ReleaseInstance(); }
};

// Builds the panel (hidden) under `canvas`.
AllLevelsFinishedPanel& BuildAllLevelsFinishedPanel(engine::Node& canvas);

}  // namespace tarvix
