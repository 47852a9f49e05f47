/*
 * Checks when coroutines started on a component resume and what ends them. Routines record the
 * time or a phase name as they step, the test moves the clock with Advance or AdvanceFrames, and
 * the records are compared afterwards. Frames last 1/60 s, so a wait such as 0.5 s (30 frames)
 * ends on a frame and can be checked to 1e-9. A routine belongs to the component that started it:
 * deactivating, disabling or destroying that owner drops the routine for good.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routine/scheduler.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/util/debug_log.h"

namespace engine {
namespace {

// A component whose routines note the scaled time at each step.
class Stepper : public Component {
 public:
  std::vector<double> times;
  std::vector<std::string> log;

  void Update() override { log.push_back("update"); }
  void LateUpdate() override { log.push_back("late"); }

  Routine WaitThenWait() {
    co_await WaitForSeconds(0.5);
    times.push_back(Time().time);
    co_await WaitForSeconds(1);
    times.push_back(Time().time);
  }
  Routine Child() {
    co_await WaitForSeconds(0.5);
    times.push_back(Time().time);
  }
  // Awaiting Child holds this routine until the child has finished, so the second wait counts from
  // 0.5 and ends at 0.7.
  Routine Parent() {
    co_await Child();
    co_await WaitForSeconds(0.2);
    times.push_back(Time().time);
  }
  Routine Phases() {
    log.push_back("started");
    co_await NextFrame();
    log.push_back("next-frame");
    co_await EndOfFrame();
    log.push_back("end-of-frame");
  }
  Routine Forever() {
    for (;;) {
      co_await NextFrame();
      times.push_back(Time().time);
    }
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Runtime runtime;
  Stepper& stepper = runtime.scenes().root().AddChild("Stepper").AddComponent<Stepper>();
};

TEST_F(RoutineTest, WaitsResumeAtTheirTimes) {
  stepper.StartCoroutine(stepper.WaitThenWait());
  runtime.Advance(2);
  ASSERT_EQ(stepper.times.size(), 2u);
  EXPECT_NEAR(stepper.times[0], 0.5, 1e-9);
  EXPECT_NEAR(stepper.times[1], 1.5, 1e-9);
}

TEST_F(RoutineTest, NestedRoutineFinishesBeforeItsParentGoesOn) {
  stepper.StartCoroutine(stepper.Parent());
  runtime.Advance(1);
  ASSERT_EQ(stepper.times.size(), 2u);
  EXPECT_NEAR(stepper.times[0], 0.5, 1e-9);
  EXPECT_NEAR(stepper.times[1], 0.7, 1e-9);
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleAndRealtimeWaitsDoNot) {
  std::vector<double> realAt;
  // The captures live in the lambda object, not in the coroutine, so `wait` must stay alive until
  // both routines are done; a temporary lambda would leave them dangling.
  auto wait = [&](bool realtime) -> Routine {
    if (realtime) {
      co_await WaitForSecondsRealtime(1);
    } else {
      co_await WaitForSeconds(1);
    }
    realAt.push_back(Time().unscaledTime);
  };
  runtime.SetTimeScale(0.5f);
  stepper.StartCoroutine(wait(true));
  stepper.StartCoroutine(wait(false));
  // Advance counts real seconds. At scale 0.5 the scaled wait of 1 s needs 2 of them, so 2.5
  // covers both, and the realtime wait ends first.
  runtime.Advance(2.5);
  ASSERT_EQ(realAt.size(), 2u);
  EXPECT_NEAR(realAt[0], 1, 1e-9);
  EXPECT_NEAR(realAt[1], 2, 1e-9);
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameResumeInTheirPhases) {
  runtime.AdvanceFrames(1);  // Start has run
  stepper.log.clear();
  stepper.StartCoroutine(stepper.Phases());
  runtime.AdvanceFrames(1);
  EXPECT_EQ(stepper.log, (std::vector<std::string>{"started", "update", "next-frame", "late", "end-of-frame"}));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameTheConditionHolds) {
  bool open = false;
  double resumedAt = -1;
  auto routine = [&]() -> Routine {
    co_await WaitUntil([&] { return open; });
    resumedAt = Time().time;
  };
  stepper.StartCoroutine(routine());
  runtime.Advance(0.5);
  EXPECT_EQ(resumedAt, -1);
  open = true;
  // Advance(0.5) ended with the condition false, so the next frame, 1/60 s later, is the first
  // that can see it true.
  runtime.AdvanceFrames(1);
  EXPECT_NEAR(resumedAt, 0.5 + 1.0 / 60, 1e-9);
}

// Counts the frames it sees; the counter outlives the component that owns the routine.
Routine CountFrames(int& frames) {
  for (;;) {
    co_await NextFrame();
    ++frames;
  }
}

// Destroy marks the node and returns, so the step in progress runs on to its next co_await. There
// the routine ends, and the last line must never be reached.
Routine DestroyOwnNodeThenWait(Component& owner, std::vector<std::string>& log) {
  co_await WaitForSeconds(0.1);
  Destroy(owner.node());
  log.push_back("rest of the step");
  co_await NextFrame();
  log.push_back("resumed after destroy");
}

TEST(RoutineOwnership, RoutinesOfDeactivatedOrDestroyedComponentsNeverResume) {
  struct Case {
    const char* name;
    std::function<void(Component&)> end;
  };
  // The second row shows that a stopped routine does not come back with its node; the parent rows
  // end the owner through the node above it.
  const Case cases[] = {
      {"deactivated", [](Component& c) { c.node().SetActive(false); }},
      {"deactivated and reactivated", [](Component& c) { c.node().SetActive(false); c.node().SetActive(true); }},
      {"parent deactivated", [](Component& c) { c.node().parent()->SetActive(false); }},
      {"disabled", [](Component& c) { c.SetEnabled(false); }},
      {"destroyed", [](Component& c) { Destroy(c.node()); }},
      {"parent destroyed", [](Component& c) { Destroy(*c.node().parent()); }},
      {"stopped all", [](Component& c) { c.StopAllCoroutines(); }},
  };
  for (const Case& c : cases) {
    Runtime runtime;
    Node& parent = runtime.scenes().root().AddChild("Parent");
    auto& owner = parent.AddChild("Owner").AddComponent<Stepper>();
    int frames = 0;
    owner.StartCoroutine(CountFrames(frames));
    runtime.AdvanceFrames(2);
    c.end(owner);
    // Read straight after the end, with no frame between, so a single late resume would show as a
    // difference.
    int before = frames;
    runtime.AdvanceFrames(3);
    EXPECT_EQ(frames, before) << c.name;
    EXPECT_EQ(runtime.routines().runningCount(), 0u) << c.name;
  }
}

TEST_F(RoutineTest, DestroyingItsOwnNodeEndsTheRoutineAtItsNextWait) {
  std::vector<std::string> log;
  stepper.StartCoroutine(DestroyOwnNodeThenWait(stepper, log));
  runtime.Advance(1);
  EXPECT_EQ(log, std::vector<std::string>{"rest of the step"});
  EXPECT_EQ(runtime.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
  int a = 0, b = 0;
  auto count = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  };
  RoutineHandle first = stepper.StartCoroutine(count(a));
  stepper.StartCoroutine(count(b));
  runtime.AdvanceFrames(2);
  stepper.StopCoroutine(first);
  runtime.AdvanceFrames(3);
  // Each counter rises once on its routine's first pass and once per frame: 1 + 2 for a, which is
  // then stopped, and 1 + 5 for b.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 6);
  EXPECT_FALSE(runtime.routines().IsRunning(first));
}

TEST_F(RoutineTest, StartingOnAnInactiveComponentDoesNothing) {
  stepper.node().SetActive(false);
  // An inactive owner gives an empty handle that tests false, and nothing is left waiting in the
  // scheduler.
  EXPECT_FALSE(stepper.StartCoroutine(stepper.Forever()));
  EXPECT_EQ(runtime.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndStoppedWhileOthersGoOn) {
  ScopedLogCapture log;
  auto fails = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("broken step");
  };
  stepper.StartCoroutine(fails());
  stepper.StartCoroutine(stepper.Forever());
  runtime.AdvanceFrames(3);
  EXPECT_TRUE(log.Contains("broken step"));
  // One entry per frame: the other routine's failure in the first frame does not cost this one a
  // step.
  EXPECT_EQ(stepper.times.size(), 3u);
  EXPECT_EQ(runtime.routines().runningCount(), 1u);
}

TEST_F(RoutineTest, InvokeRepeatingKeepsItsScheduleAndStopsWithItsOwner) {
  std::vector<double> at;
  // Stored negated to tell the single call from the repeated ones.
  stepper.Invoke([&] { at.push_back(-Time().time); }, 0.25);
  stepper.InvokeRepeating([&] { at.push_back(Time().time); }, 1, 0.5);
  runtime.Advance(2.1);
  ASSERT_EQ(at.size(), 4u);
  EXPECT_NEAR(at[0], -0.25, 1e-9);
  EXPECT_NEAR(at[1], 1.0, 1e-9);
  EXPECT_NEAR(at[2], 1.5, 1e-9);
  EXPECT_NEAR(at[3], 2.0, 1e-9);
  // Left active, the owner would get further calls at 2.5 and 3.0 in the next second.
  stepper.node().SetActive(false);
  runtime.Advance(1);
  EXPECT_EQ(at.size(), 4u);
}

}  // namespace
}  // namespace engine
