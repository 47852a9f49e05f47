// The runtime: owns the clock, the systems and the frame loop.
//
//   engine::Runtime runtime;                       // virtual clock, 1/60 s frames
//   runtime.scenes().Register("Demo", BuildDemo);
//   runtime.scenes().LoadScene("Demo");
//   runtime.Advance(1.5);                          // runs 90 frames
//
// One frame (Frame()): dispatcher posts, input events, Start (a component's first frame),
// FixedUpdate (0.02 s steps of scaled time), Update, routines, tweens, LateUpdate, end-of-frame
// routines, deferred destruction, queued scene loads.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/current.h"
#include "engine/core/dispatcher.h"
#include "engine/core/time.h"
#include "engine/core/worker_pool.h"

namespace engine {

class Component;
class SceneManager;
class RoutineScheduler;
class TweenManager;
class Input;
class Audio;
struct Platform;
class ToastQueue;

struct RuntimeOptions {
  bool realClock = false;              // the app's choice; tests keep the virtual clock
  double frameLength = 1.0 / 60;       // length of each frame that Advance() runs
  int workerThreads = 2;
  std::unique_ptr<AudioBackend> audio;  // null: the recording NullAudioBackend
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();  // destroys every scene (OnDestroy runs), then stops the workers
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime the game code runs in: the most recently constructed one still alive.
  // Throws std::logic_error when there is none.
  static Runtime& Current();
  static bool HasCurrent();

  void Frame();                  // runs one frame with the time the clock has moved since the last
  void Advance(double seconds);  // virtual clock only: frames of frameLength until seconds have passed
  void AdvanceFrames(int count); // virtual clock only: count frames of frameLength

  // The game asks the app to close (the back key on the main menu). The app ends its frame loop
  // after the current frame; stores are saved as they change, so nothing is left to write.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  const FrameTime& time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale; }
  bool IsVirtualClock() const { return virtualClock_ != nullptr; }

  Clock& clock() { return *clock_; }
  Dispatcher& dispatcher() { return dispatcher_; }
  WorkerPool& workers() { return *workers_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return *routines_; }
  TweenManager& tweens() { return *tweens_; }
  Input& input() { return *input_; }
  Audio& audio() { return *audio_; }
  Platform& platform() { return *platform_; }  // the null set at first; the app assigns its own
  ToastQueue& toasts() { return *toasts_; }

 private:
  void RunFixedSteps(const std::vector<Component*>& live);
  void StepFrame(double realDelta);

  std::unique_ptr<Clock> clock_;
  VirtualClock* virtualClock_ = nullptr;
  double frameLength_;
  double lastNow_ = 0;
  double fixedAccumulator_ = 0;
  FrameTime time_;
  Dispatcher dispatcher_;
  std::unique_ptr<WorkerPool> workers_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<ToastQueue> toasts_;
  std::unique_ptr<SceneManager> scenes_;
  Runtime* previous_ = nullptr;
  bool quitRequested_ = false;
};

}  // namespace engine
