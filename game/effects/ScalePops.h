// Scale pops played each time their widget is shown: a popup grows in from almost nothing, and a
// widget that expands shrinks for a moment and bounces back to its own scale.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace tarvix {

// From 0.01 to scale 1 in 0.5 s, out-cubic.
class PopupAnimation : public engine::Component {
 public:
  void OnEnable() override;
};

// To 0.1 of its scale in 0.1 s, then back to its scale in 0.8 s, out-bounce.
class ExpandAnimation : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Vec3 restScale_{1, 1, 1};
};

// A popup card of `size` under `parent` that pops in each time it shows. Returns the card.
engine::Node& PoppingCard(engine::Node& parent, engine::Vec2 size);
// The same card in a popup's "Content" under `holder` (`content` is pointed at it).
engine::Node& PoppingCard(engine::Node& holder, engine::Node*& content, engine::Vec2 size);

}  // namespace tarvix
