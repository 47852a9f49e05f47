/*
 * Drives the runtime one frame at a time and checks what each frame must contain. Work given to
 * the workers comes back through the dispatcher, whose posts run on the thread that advances the
 * frames, ahead of the components' updates. The clock here is virtual, so frame counts and times
 * can be compared with worked-out values. The last test puts throwing callbacks beside healthy
 * ones to show that one failure costs only itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/util/debug_log.h"

namespace engine {
namespace {

class FrameNoter : public Component {
 public:
  // Must be set before the first frame, because Update follows the pointer without checking it.
  std::vector<std::int64_t>* updates = nullptr;
  void Update() override { updates->push_back(Time().frameCount); }
};

TEST(Threads, WorkerResultsRunOnTheMainThreadAtTheStartOfTheNextFrame) {
  Runtime runtime;
  std::vector<std::int64_t> updates;
  runtime.scenes().root().AddChild("Noter").AddComponent<FrameNoter>().updates = &updates;
  const auto mainThread = std::this_thread::get_id();
  std::thread::id workerThread, resultThread;
  std::int64_t resultFrame = -1;
  std::size_t updatesBeforeResult = 0;
  runtime.workers().Run([&] {
    workerThread = std::this_thread::get_id();
    int answer = 6 * 7;  // the blocking work
    runtime.dispatcher().Post([&, answer] {
      EXPECT_EQ(answer, 42);
      resultThread = std::this_thread::get_id();
      resultFrame = runtime.time().frameCount;
      updatesBeforeResult = updates.size();
    });
  });
  runtime.AdvanceFrames(1);  // the worker may or may not have finished: nothing is waited for
  // Once the workers are idle the post is queued and workerThread can be read, but the post still
  // needs another frame to run.
  runtime.workers().WaitIdle();
  std::int64_t firstFrameAfterWork = runtime.time().frameCount + 1;
  // If the first frame already ran the result, its frame number depends on thread timing, so only
  // the thread ids are compared.
  bool alreadyRan = resultFrame != -1;
  runtime.AdvanceFrames(1);
  EXPECT_NE(workerThread, mainThread);
  EXPECT_EQ(resultThread, mainThread);
  if (!alreadyRan) {
    EXPECT_EQ(resultFrame, firstFrameAfterWork);
    EXPECT_EQ(updatesBeforeResult, static_cast<std::size_t>(firstFrameAfterWork - 1))
        << "posted work runs before that frame's Update";
  }
}

TEST(Threads, PostsFromManyThreadsAllArrive) {
  Runtime runtime({.workerThreads = 4});
  int arrived = 0;  // touched only on the main thread
  for (int i = 0; i < 400; ++i) {
    runtime.workers().Run([&] { runtime.dispatcher().Post([&] { ++arrived; }); });
  }
  runtime.workers().WaitIdle();
  runtime.AdvanceFrames(1);
  EXPECT_EQ(arrived, 400);
}

TEST(Threads, AdvanceRunsFixedFramesOnTheVirtualClock) {
  Runtime runtime({.frameLength = 0.1});
  runtime.Advance(1.05);
  // Ten frames of 0.1 s and a last one shortened to 0.05 s make 11 frames and land exactly on
  // 1.05.
  EXPECT_EQ(runtime.time().frameCount, 11);
  EXPECT_NEAR(runtime.time().time, 1.05, 1e-12);
  runtime.SetTimeScale(2);
  runtime.AdvanceFrames(5);
  // Five frames of 0.1 s add 1.0 at double speed but only 0.5 to the unscaled clock.
  EXPECT_NEAR(runtime.time().time, 2.05, 1e-9);
  EXPECT_NEAR(runtime.time().unscaledTime, 1.55, 1e-9);
  EXPECT_THROW(Runtime({.realClock = true}).Advance(1), std::logic_error);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class Faulty : public Component {
 public:
  void Update() override { throw std::runtime_error("broken update"); }
};

TEST(FrameLoop, AFaultyCallbackIsLoggedAndLosesNoOtherWork) {
  ScopedLogCapture log;
  Runtime runtime;
  std::vector<std::int64_t> updates;
  runtime.scenes().root().AddChild("Faulty").AddComponent<Faulty>();
  runtime.scenes().root().AddChild("Noter").AddComponent<FrameNoter>().updates = &updates;
  int posted = 0;
  runtime.dispatcher().Post([] { throw std::runtime_error("broken answer"); });
  runtime.dispatcher().Post([&] { ++posted; });
  Node& target = runtime.scenes().root().AddChild("Target");
  ScaleTo(target, 2, 0.1f).OnUpdate([] { throw std::runtime_error("broken tween"); });
  ScaleTo(runtime.scenes().root().AddChild("Other"), 2, 0.1f).SetId("fine");
  // Three frames must stay below 0.1 s in total, or the healthy tween would have finished and the
  // count of 1 would fail.
  runtime.AdvanceFrames(3);
  EXPECT_EQ(updates.size(), 3u);
  EXPECT_EQ(posted, 1);
  EXPECT_TRUE(IsTweening("fine"));
  EXPECT_EQ(runtime.tweens().activeCount(), 1u) << "the throwing tween ended";
  EXPECT_TRUE(log.Contains("broken update"));
  EXPECT_TRUE(log.Contains("broken answer"));
  EXPECT_TRUE(log.Contains("broken tween"));
}

}  // namespace
}  // namespace engine
