/*
 * Checks the easing curves as plain functions, then plays tweens and sequences on a runtime and
 * reads the node's values at chosen moments. A tween is made by a call such as ScaleTo, shaped by
 * chained setters, and moves only when the runtime advances. Expected values are worked out by
 * hand from start, target, elapsed share and curve, and mostly use linear easing so that the share
 * can be read directly. Handles and string ids are then used to see whether a tween is still
 * running, finished or killed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

TEST(Ease, EveryCurveRunsFromZeroToOne) {
  // Walks the enumerators by number from 0 up to InOutBounce, so a curve placed after that one
  // would not be checked.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6) << i;
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6) << i;
  }
}

TEST(Ease, SampleValues) {
  struct Sample {
    Ease ease;
    float t, value;
  };
  // The values follow from the curve formulas: OutCirc at 0.4 is sqrt(1 - 0.6 * 0.6) = 0.8, and
  // InBounce at 0.5 is 1 - 0.765625 = 0.234375. The Back and Elastic samples lie outside 0 to 1,
  // so results must not be clamped.
  const Sample samples[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InSine, 0.5f, 0.29289322f},   {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},         {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::OutElastic, 0.1f, 1.25f},
  };
  for (const Sample& s : samples) {
    EXPECT_NEAR(Evaluate(s.ease, s.t), s.value, 1e-5) << static_cast<int>(s.ease) << " at " << s.t;
  }
}

TEST(Ease, ParsesTheGamesNames) {
  Ease ease{};
  ASSERT_TRUE(ParseEase("out-bounce", ease));
  EXPECT_EQ(ease, Ease::OutBounce);
  ASSERT_TRUE(ParseEase("InOutSine", ease));
  EXPECT_EQ(ease, Ease::InOutSine);
  EXPECT_FALSE(ParseEase("wobbly", ease));
}

// Gives each test its own runtime and one node. The runtime is declared first because the node's
// initializer already uses it.
class TweenTest : public ::testing::Test {
 protected:
  Runtime runtime;
  Node& node = runtime.scenes().root().AddChild("Target");
};

TEST_F(TweenTest, ScaleHitsEasedValuesAndItsTarget) {
  int completions = 0;
  ScaleTo(node, 2, 1).SetEase(Ease::InQuad).OnComplete([&] { ++completions; });
  runtime.Advance(0.5);
  EXPECT_NEAR(node.localScale.x, 1.25f, 1e-4);  // 1 + InQuad(0.5)
  runtime.Advance(0.5);
  // Exact equality is meant: the end must be the target itself, not a sum of steps that comes
  // close to it.
  EXPECT_EQ(node.localScale, (Vec3{2, 2, 2}));
  // Runs on past the end to show that the completion callback does not fire a second time.
  runtime.Advance(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(runtime.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItEnds) {
  node.localPosition = {10, 0, 0};
  LocalMoveTo(node, {20, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  node.localPosition.x = 12;  // taken when the tween starts, not when it is made
  runtime.Advance(0.5);
  EXPECT_FLOAT_EQ(node.localPosition.x, 12);
  runtime.Advance(0.5);
  // Of the 1 s elapsed, 0.5 s was delay, so the move is halfway: 12 + (20 - 12) / 2 = 16. A start
  // value taken at creation would give 15.
  EXPECT_NEAR(node.localPosition.x, 16, 1e-4);
}

TEST_F(TweenTest, WorldMoveAccountsForTheParentAndAxisMovesKeepTheOthers) {
  Node& parent = runtime.scenes().root().AddChild("Parent");
  parent.localPosition = {100, 0, 0};
  parent.localScale = {2, 2, 1};
  Node& child = parent.AddChild("Child");
  MoveTo(child, {300, 50, 0}, 1);
  LocalMoveTo(node, Axis::Y, 7, 1);
  // Set after the Y move was made; x must still be 3 at the end because an axis move writes its
  // own axis alone.
  node.localPosition = {3, 0, 0};
  runtime.Advance(1);
  EXPECT_NEAR(child.worldPosition().x, 300, 1e-3);
  // The parent sits at 100 with scale 2, so world 300 is local (300 - 100) / 2 = 100.
  EXPECT_NEAR(child.localPosition.x, 100, 1e-3);
  EXPECT_EQ(node.localPosition, (Vec3{3, 7, 0}));
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrCountFullTurns) {
  Node& other = runtime.scenes().root().AddChild("Other");
  node.rotationZ = 350;
  RotateTo(node, 10, 1).SetEase(Ease::Linear);
  RotateTo(other, 720, 6, RotateMode::FullTurns).SetEase(Ease::Linear);
  runtime.Advance(0.5);
  // The short way from 350 to 10 is 20 degrees forward through 360, not 340 back, so halfway is
  // 360.
  EXPECT_NEAR(node.rotationZ, 360, 1e-3);
  runtime.Advance(2.5);
  // After 3 of 6 s, half of 720 has been turned. The short way would see 720 as no turn at all.
  EXPECT_NEAR(other.rotationZ, 360, 1e-3);
  runtime.Advance(3);
  // The remainder lets the end angle be held as either 370 or 10.
  EXPECT_NEAR(std::fmod(node.rotationZ, 360.f), 10, 1e-3);
  EXPECT_NEAR(other.rotationZ, 720, 1e-3);
}

TEST_F(TweenTest, ColourAndAlphaOfAPicture) {
  auto& image = node.AddComponent<Image>("coin");
  ColorTo(image, Color{1, 0, 0, 1}, 1).SetEase(Ease::Linear);
  runtime.Advance(0.5);
  EXPECT_NEAR(image.color.g, 0.5f, 1e-4);
  // Runs beside the colour tween, which has 0.5 s left and aims at alpha 1. The final alpha of 0
  // shows that the fade made later decides it.
  FadeTo(image, 0, 0.5f).SetEase(Ease::Linear);
  runtime.Advance(0.5);
  EXPECT_EQ(image.color, (Color{1, 0, 0, 0}));
}

TEST_F(TweenTest, ATweenMadeInOnCompleteContinuesFromThere) {
  ScaleTo(node, 3, 0.5f).OnComplete([&] { ScaleTo(node, 1.5f, 0.5f).SetEase(Ease::Linear); });
  runtime.Advance(0.75);
  // The second tween starts from 3 at 0.5 s and has used 0.25 of its 0.5 s. It moves 3 units per
  // second, so the tolerance of 0.05 allows about a sixtieth of a second of lateness.
  EXPECT_NEAR(node.localScale.x, 2.25f, 0.05f);  // halfway from 3 back to 1.5
}

TEST_F(TweenTest, SequenceAppendsJoinsWaitsAndCallsBack) {
  Node& other = runtime.scenes().root().AddChild("Other");
  std::vector<double> calls;
  Sequence seq = NewSequence();
  // The timeline is: move and scale together from 0, move done at 1, wait until 1.5, callback
  // there, move back until 2.5. Join adds no length because the scale is shorter than the move it
  // starts with.
  seq.Append(LocalMoveTo(node, {10, 0, 0}, 1).SetEase(Ease::Linear))
      .Join(ScaleTo(other, 3, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { calls.push_back(Time().time); })
      .Append(LocalMoveTo(node, {0, 0, 0}, 1).SetEase(Ease::Linear));
  // The negative sign tells this entry apart from the callback's in the same list.
  seq.OnComplete([&] { calls.push_back(-Time().time); });
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  runtime.Advance(0.5);
  EXPECT_NEAR(node.localPosition.x, 5, 1e-3);
  EXPECT_NEAR(other.localScale.x, 3, 1e-3);
  runtime.Advance(1);  // t = 1.5: the interval
  EXPECT_NEAR(node.localPosition.x, 10, 1e-3);
  EXPECT_EQ(calls.size(), 1u);
  runtime.Advance(0.5);  // t = 2: halfway back
  // The return move must take its start when its turn comes. The node was at 0 when the sequence
  // was built, and a start taken then would leave it at 0 here.
  EXPECT_NEAR(node.localPosition.x, 5, 1e-3);
  runtime.Advance(1);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NEAR(calls[0], 1.5, 1e-9);
  EXPECT_NEAR(calls[1], -2.5, 1e-9);
  EXPECT_NEAR(node.localPosition.x, 0, 1e-4);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    float atOneAndAQuarter, atEnd;
  };
  // At 1.25 s the second loop is a quarter done: Restart goes from 0 again to 2.5, Yoyo comes back
  // from 10 to 7.5, and Incremental adds to the first loop's 10 to reach 12.5.
  const Case cases[] = {{LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
  for (const Case& c : cases) {
    // A runtime for each case starts the clock and the tweens afresh.
    Runtime local;
    Node& target = local.scenes().root().AddChild("Target");
    int steps = 0;
    LocalMoveTo(target, {10, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
    local.Advance(1.25);
    EXPECT_NEAR(target.localPosition.x, c.atOneAndAQuarter, 1e-3) << static_cast<int>(c.type);
    local.Advance(1);
    EXPECT_NEAR(target.localPosition.x, c.atEnd, 1e-3) << static_cast<int>(c.type);
    // The step callback fires for each loop, the last one included.
    EXPECT_EQ(steps, 2);
  }
}

TEST_F(TweenTest, YoyoSequenceRunsBackThroughItsChildren) {
  Sequence seq = NewSequence();
  seq.Append(LocalMoveTo(node, Axis::X, 10, 1).SetEase(Ease::Linear))
      .Append(LocalMoveTo(node, Axis::X, 20, 1).SetEase(Ease::Linear));
  seq.SetLoops(2, LoopType::Yoyo);
  // Forward takes 2 s and the way back another 2. At 2.5 s the sequence stands where it was at
  // 1.5, at 3.5 where it was at 0.5, and at 4.5 it has ended at the start.
  const std::pair<double, float> samples[] = {{1.5, 15}, {1, 15}, {1, 5}, {1, 0}};  // at 1.5, 2.5, 3.5, 4.5 s
  for (auto [step, x] : samples) {
    runtime.Advance(step);
    EXPECT_NEAR(node.localPosition.x, x, 1e-3) << "at " << runtime.time().time;
  }
  EXPECT_FALSE(seq.IsActive());
  EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenTest, EndlessSequenceRunsUntilKilledById) {
  int completions = 0;
  Sequence shake = NewSequence();
  shake.Append(RotateTo(node, 4, 0.1f).SetEase(Ease::Linear)).Append(RotateTo(node, -4, 0.1f).SetEase(Ease::Linear));
  // A loop count of -1 repeats without end, so OnComplete must stay silent here.
  shake.SetLoops(-1).SetId("cupShake").OnComplete([&] { ++completions; });
  runtime.Advance(0.05);
  EXPECT_NEAR(node.rotationZ, 2, 1e-3);
  runtime.Advance(0.1);  // 0.15: halfway from 4 to -4
  EXPECT_NEAR(node.rotationZ, 0, 1e-3);
  // One loop is 0.2 s and 10.25 / 0.2 = 51.25, so the 52nd loop is 0.05 s in, halfway from 0 to 4.
  runtime.Advance(10.1);  // 10.25: the 52nd loop has just begun again from 0
  EXPECT_NEAR(node.rotationZ, 2, 1e-3);
  EXPECT_TRUE(IsTweening("cupShake"));
  // The sequence counts as one tween; its two rotations are not counted separately.
  EXPECT_EQ(KillTweens("cupShake"), 1);
  // A kill without completion leaves the node at the value it had reached.
  float held = node.rotationZ;
  runtime.Advance(0.5);
  EXPECT_EQ(node.rotationZ, held);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(shake.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  bool completed = false;
  ScaleTo(node, 4, 2).SetId("grow").OnComplete([&] { completed = true; });
  runtime.Advance(0.5);
  // The second argument asks for completion: value and callback are checked with no frame in
  // between, so both must happen inside this call.
  KillTweens("grow", true);
  EXPECT_EQ(node.localScale.x, 4);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, TweensDieWithTheirNode) {
  bool completed = false;
  Node& doomed = runtime.scenes().root().AddChild("Doomed");
  Tween move = LocalMoveTo(doomed, {5, 5, 0}, 1).OnComplete([&] { completed = true; });
  // A delayed call moves no node, so SetTarget is what ties its life to one.
  Tween call = DelayedCall(0.5f, [&] { completed = true; }).SetTarget(doomed);
  runtime.Advance(0.25);
  // Comes at 0.25 s, before either is due, so a callback that still ran would be seen in the
  // following second.
  Destroy(doomed);
  runtime.Advance(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(call.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(runtime.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, FromRunsFromTheGivenValueToTheCurrentOne) {
  node.localScale = {1, 1, 1};
  // From turns the direction round: the given 0.01 becomes the start and the present scale of 1
  // the end.
  ScaleTo(node, 0.01f, 0.5f).From().SetEase(Ease::Linear);
  runtime.AdvanceFrames(1);
  // After one frame the scale is still close to 0.01; an ordinary tween would still be close to 1.
  EXPECT_LT(node.localScale.x, 0.1f);
  runtime.Advance(1);
  EXPECT_EQ(node.localScale.x, 1);
}

TEST_F(TweenTest, PunchSwingsAndSettlesWhereItStarted) {
  std::vector<float> seen;
  PunchScale(node, {0.5f, 0.5f, 0}, 1, 5, 0).OnUpdate([&] { seen.push_back(node.localScale.x); });
  // Goes 0.1 s past the end so that the exact comparison sees the settled scale.
  runtime.Advance(1.1);
  EXPECT_EQ(node.localScale, (Vec3{1, 1, 1}));
  float highest = *std::max_element(seen.begin(), seen.end());
  float lowest = *std::min_element(seen.begin(), seen.end());
  EXPECT_GT(highest, 1.3f);
  EXPECT_GE(lowest, 1.f) << "elasticity 0 never swings back past the start";
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthFadesAndEndsInPlace) {
  node.localPosition = {100, 200, 0};
  std::vector<float> distance;
  ShakePosition(node, 2, 6, 10, 10, true).OnUpdate([&] {
    distance.push_back(Length(node.localPosition - Vec3{100, 200, 0}));
  });
  runtime.Advance(2.1);
  EXPECT_EQ(node.localPosition, (Vec3{100, 200, 0}));
  // Compares the first 30 updates with the last 30 to see the fade, which needs at least 30
  // updates in the 2 s.
  float early = *std::max_element(distance.begin(), distance.begin() + 30);
  float late = *std::max_element(distance.end() - 30, distance.end());
  EXPECT_LE(early, 6.001f);
  EXPECT_GT(early, 3);
  EXPECT_LT(late, early / 2);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTimeScale) {
  Node& other = runtime.scenes().root().AddChild("Other");
  runtime.SetTimeScale(0);
  ScaleTo(node, 2, 1).SetEase(Ease::Linear);
  ScaleTo(other, 2, 1).SetEase(Ease::Linear).SetUnscaledTime();
  // Advance counts unscaled time, so the scaled tween stays put while the other gets through half
  // of its second.
  runtime.Advance(0.5);
  EXPECT_EQ(node.localScale.x, 1);
  EXPECT_NEAR(other.localScale.x, 1.5f, 1e-4);
}

}  // namespace
}  // namespace engine
