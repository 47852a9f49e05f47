#include "effects/IdleMotions.h"

#include <cmath>
#include <random>

#include "engine/tween/tweens.h"

namespace tarvix {
namespace {

// An idle cycle draws for as long as its screen stays open, so it has a generator of its own:
// drawing from the game's would deal the next level differently after every second spent on the
// hub, and a seeded run would no longer repeat.
int IdlePauseSeconds() {
  static std::minstd_rand generator;
  return static_cast<int>(generator() % 3);  // 0, 1 or 2
}

}  // namespace

void DistractButton::Start() {
  InvokeRepeating([this] { Shake(); }, 1, 5);
}

void DistractButton::Shake() {
  engine::Sequence shake = engine::NewSequence();
  for (int i = 0; i < 5; ++i)
    shake.Append(engine::RotateTo(node(), 4, 0.08f)).Append(engine::RotateTo(node(), -4, 0.08f));
  shake.AppendCallback([this] { engine::RotateTo(node(), 0, 0.08f).SetTarget(node()); });
  shake.SetTarget(node());
}

void HelpButtonsAnimation::Start() {
  engine::Sequence idle = engine::NewSequence();
  idle.AppendInterval(10).Append(engine::ShakePosition(node(), 2, 6, 10, 10, true));
  idle.SetLoops(-1).SetDelay(delay).SetTarget(node());
}

void WaitAndPlayAnimation::Start() { StartCoroutine(Play()); }

engine::Routine WaitAndPlayAnimation::Play() {
  while (playAnim) {
    playAnim = false;
    co_await engine::WaitForSeconds(IdlePauseSeconds());
    // A turn is kept as an angle, not a quaternion: start each spin from the angle it shows.
    node().rotationZ = std::fmod(node().rotationZ, 360.f);
    engine::RotateTo(node(), 720, 6, engine::RotateMode::FullTurns).SetTarget(node());
    engine::ScaleTo(node(), 1, 2).SetTarget(node()).OnComplete([this] {
      engine::ScaleTo(node(), 0, 2).SetTarget(node()).OnComplete([this] { playAnim = true; });
    });
    co_await engine::WaitForSeconds(4);
    // The shrink ends on the same beat; a frame's difference must not end the endless cycle.
    co_await engine::WaitUntil([this] { return playAnim; });
  }
}

}  // namespace tarvix
