/*
 * Builds the TweenData for each kind of tween and hands it to the current runtime's TweenManager,
 * which owns it and gives back a handle. Nothing moves here: a builder records the target, the
 * wanted value and the duration, and the manager steps the tween later. Tweens of a node, graphic
 * or group go through NodeTween, so they have a target node that ends them when it dies; ValueTo
 * and DelayedCall have none. Settings chained on the returned handle then change the stored data
 * before the first frame.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/node.h"
#include "engine/tween/tween_data.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

// Bit n stands for axis n, so X, Y, Z give 1, 2, 4 and together the 0b111 that axisMask holds by
// default. This relies on the order of the Axis enum.
unsigned MaskOf(Axis axis) { return 1u << static_cast<unsigned>(axis); }

TweenValue ValueOf(Vec3 v) { return {v.x, v.y, v.z, 0}; }

// The value sits at the axis's own index: Y with 5 gives {0, 5, 0, 0}. The zeros are not goals;
// axisMask must be set alongside so that they are ignored.
TweenValue AxisValue(Axis axis, float value) {
  TweenValue v{};
  v[static_cast<std::size_t>(axis)] = value;
  return v;
}

// A negative duration becomes 0. The start value is left unset because it is read from the node
// only when the tween begins.
std::unique_ptr<TweenData> NodeTween(Node& node, TweenKind kind, TweenValue given, float duration) {
  auto d = std::make_unique<TweenData>();
  d->kind = kind;
  d->node = node;
  // Tells a tween whose node has died from one that never had a node; an empty reference alone
  // could not.
  d->hasTarget = true;
  d->given = given;
  d->duration = std::max(0.f, duration);
  return d;
}

Tween Add(std::unique_ptr<TweenData> d) { return CurrentTweens().Add(std::move(d)); }

// The mode is only stored: the way round can't be chosen until the start angle is known.
Tween Rotation(Node& node, TweenKind kind, float degrees, float duration, RotateMode mode) {
  auto d = NodeTween(node, kind, {degrees, 0, 0, 0}, duration);
  d->rotateMode = mode;
  return Add(std::move(d));
}

// The graphic's node becomes the target, so KillTweens on that node also finds its colour and fade
// tweens.
std::unique_ptr<TweenData> GraphicTween(Graphic& graphic, TweenKind kind, TweenValue given, float duration) {
  auto d = NodeTween(graphic.node(), kind, given, duration);
  d->graphic = graphic;
  return d;
}

// The offset travels in punch, and given stays zero since a punch has no end value of its own.
// Elasticity is held to 0..1, so 1.5 acts as 1.
Tween Punch(Node& node, TweenKind kind, Vec3 punch, float duration, int vibrato, float elasticity) {
  auto d = NodeTween(node, kind, {}, duration);
  d->punch = punch;
  d->vibrato = vibrato;
  d->elasticity = std::clamp(elasticity, 0.f, 1.f);
  // Replaces the default OutQuad, which would crowd the swings into the early part of the
  // duration. A later SetEase still wins.
  d->ease = Ease::Linear;
  return Add(std::move(d));
}

// A move along one axis: the other two follow whatever else moves the node.
Tween AxisMove(Node& node, TweenKind kind, Axis axis, float value, float duration) {
  auto d = NodeTween(node, kind, AxisValue(axis, value), duration);
  d->axisMask = MaskOf(axis);
  return Add(std::move(d));
}

// At least one jolt per second is kept, so a vibrato of 0 becomes 1, and randomness is held to
// 0..180 degrees.
Tween Shake(Node& node, TweenKind kind, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  auto d = NodeTween(node, kind, {}, duration);
  d->strength = strength;
  d->vibrato = std::max(vibrato, 1);
  d->randomness = std::clamp(randomness, 0.f, 180.f);
  d->fadeOut = fadeOut;
  d->ease = Ease::Linear;
  return Add(std::move(d));
}
}  // namespace

Tween MoveTo(Node& node, Vec3 worldPosition, float duration) {
  return Add(NodeTween(node, TweenKind::WorldPosition, ValueOf(worldPosition), duration));
}

Tween MoveTo(Node& node, Axis axis, float worldValue, float duration) {
  return AxisMove(node, TweenKind::WorldPosition, axis, worldValue, duration);
}

Tween LocalMoveTo(Node& node, Vec3 localPosition, float duration) {
  return Add(NodeTween(node, TweenKind::LocalPosition, ValueOf(localPosition), duration));
}

Tween LocalMoveTo(Node& node, Axis axis, float localValue, float duration) {
  return AxisMove(node, TweenKind::LocalPosition, axis, localValue, duration);
}

Tween ScaleTo(Node& node, Vec3 scale, float duration) {
  return Add(NodeTween(node, TweenKind::Scale, ValueOf(scale), duration));
}

Tween ScaleTo(Node& node, float uniformScale, float duration) {
  return ScaleTo(node, Vec3{uniformScale, uniformScale, uniformScale}, duration);
}

Tween RotateTo(Node& node, float degrees, float duration, RotateMode mode) {
  return Rotation(node, TweenKind::RotationZ, degrees, duration, mode);
}

Tween RotateYTo(Node& node, float degrees, float duration, RotateMode mode) {
  return Rotation(node, TweenKind::RotationY, degrees, duration, mode);
}

Tween ColorTo(Graphic& graphic, Color color, float duration) {
  return Add(GraphicTween(graphic, TweenKind::Color, {color.r, color.g, color.b, color.a}, duration));
}

Tween FadeTo(Graphic& graphic, float alpha, float duration) {
  return Add(GraphicTween(graphic, TweenKind::Alpha, {alpha, 0, 0, 0}, duration));
}

// A CanvasGroup is given its own reference here because GraphicTween takes a Graphic. Its node is
// the target, as for the other fades.
Tween FadeTo(CanvasGroup& group, float alpha, float duration) {
  auto d = NodeTween(group.node(), TweenKind::GroupAlpha, {alpha, 0, 0, 0}, duration);
  d->group = group;
  return Add(std::move(d));
}

// The one builder that fills start itself, as there is no object to read a current value from.
// With no target, the tween doesn't end when something the setter captured dies; give it a node
// with SetTarget or kill it by id.
Tween ValueTo(float from, float to, float duration, std::function<void(float)> setter) {
  auto d = std::make_unique<TweenData>();
  d->kind = TweenKind::Value;
  d->start = {from, 0, 0, 0};
  d->given = {to, 0, 0, 0};
  d->duration = std::max(0.f, duration);
  d->setter = std::move(setter);
  return Add(std::move(d));
}

// The wait is the tween's duration, not its delay, and the action is its onComplete. So a plain
// Kill drops the action, Kill(true) runs it at once, and SetLoops(3) on a 2 second call runs it
// once, after 6 seconds.
Tween DelayedCall(float seconds, std::function<void()> action) {
  auto d = std::make_unique<TweenData>();
  d->kind = TweenKind::Callback;
  d->duration = std::max(0.f, seconds);
  d->onComplete = std::move(action);
  return Add(std::move(d));
}

Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, TweenKind::PunchScale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, TweenKind::PunchPosition, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Node& node, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(node, TweenKind::ShakePosition, duration, strength, vibrato, randomness, fadeOut);
}

Tween ShakeRotation(Node& node, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(node, TweenKind::ShakeRotation, duration, strength, vibrato, randomness, fadeOut);
}

Sequence NewSequence() { return CurrentTweens().AddSequence(); }

int KillTweens(std::string_view id, bool complete) { return CurrentTweens().Kill(id, complete); }
int KillTweens(const Node& target, bool complete) { return CurrentTweens().Kill(target, complete); }
bool IsTweening(std::string_view id) { return CurrentTweens().IsTweening(id); }
bool IsTweening(const Node& target) { return CurrentTweens().IsTweening(target); }

}  // namespace engine
