/*
 * Restarts a scale tween each time a node is enabled, and offers popup cards that carry one. Both
 * animations first kill what still runs on the node, so showing it again quickly does not leave
 * two tweens fighting over its scale.
 */
#include "effects/ScalePops.h"

#include "Helper_Scripts/ScaleHelper.h"
#include "engine/tween/tweens.h"
#include "ui/Widgets.h"

namespace tarvix {

namespace {

// The second scale of the series from `scale` by `factor`: the pop's smallest moment.
engine::Vec3 Shrunk(engine::Vec3 scale, float factor) { return ScaleHelper::GenerateScales(scale, factor, 2)[1]; }

}  // namespace

void PopupAnimation::OnEnable() {
  engine::KillTweens(node());
  node().localScale = Shrunk({1, 1, 1}, 0.01f);
  engine::ScaleTo(node(), 1, 0.5f).SetEase(engine::Ease::OutCubic).SetTarget(node());
}

// Read before any pop changes the scale; later it could catch a half-shrunk value.
void ExpandAnimation::Awake() { restScale_ = node().localScale; }

void ExpandAnimation::OnEnable() {
  engine::KillTweens(node());
  // A killed pop may have stopped midway, so the scale is reset before the new one starts.
  node().localScale = restScale_;
  engine::Sequence pop = engine::NewSequence();
  pop.Append(engine::ScaleTo(node(), Shrunk(restScale_, 0.1f), 0.1f))
      .Append(engine::ScaleTo(node(), restScale_, 0.8f).SetEase(engine::Ease::OutBounce));
  pop.SetTarget(node());
}

engine::Node& PoppingCard(engine::Node& parent, engine::Vec2 size) {
  engine::Node& card = ui::PopupCard(parent, size);
  card.AddComponent<PopupAnimation>();
  return card;
}

engine::Node& PoppingCard(engine::Node& holder, engine::Node*& content, engine::Vec2 size) {
  // The pop sits on the card inside, so this wrapper keeps its own scale.
  content = &holder.AddChild("Content");
  return PoppingCard(*content, size);
}

}  // namespace tarvix
