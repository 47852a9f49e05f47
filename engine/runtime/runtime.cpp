/*
 * Builds the engine's systems, runs them through one frame in a fixed order, and lets free
 * functions reach them without passing a Runtime around. Those functions resolve through the
 * file-level current pointer, which the constructor sets and each frame sets again for its own
 * duration. Time enters through Frame, which measures how far the clock moved; Advance and
 * AdvanceFrames first push the virtual clock and then call Frame, so both kinds of clock share
 * StepFrame.
 */
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/guarded.h"
#include "engine/input/input.h"
#include "engine/platform/null_platform.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toast.h"

namespace engine {

namespace {
Runtime* current = nullptr;
// Absorbs rounding in repeated additions and subtractions of step lengths, which could otherwise
// add a sliver of a frame or delay a fixed step by one frame.
constexpr double kEpsilon = 1e-9;
constexpr int kMaxFixedStepsPerFrame = 10;  // after a stall, drop the backlog instead of spiralling

// Makes `runtime` the current one for the duration of a frame, so that game code run by another
// runtime's frame (two runtimes in one test) reaches the right systems.
class CurrentScope {
 public:
  explicit CurrentScope(Runtime* runtime) : saved_(current) { current = runtime; }
  ~CurrentScope() { current = saved_; }

 private:
  Runtime* saved_;
};
}  // namespace

Runtime::Runtime(RuntimeOptions options) : frameLength_(options.frameLength) {
  if (options.realClock) {
    clock_ = std::make_unique<RealClock>();
  } else {
    auto clock = std::make_unique<VirtualClock>();
    // Borrowed pointer, taken before ownership moves to clock_; it stays null with a real clock,
    // which is how Advance and AdvanceFrames know to refuse.
    virtualClock_ = clock.get();
    clock_ = std::move(clock);
  }
  // Starts the measurement here, so the first frame does not count time from before construction.
  lastNow_ = clock_->Now();
  workers_ = std::make_unique<WorkerPool>(options.workerThreads);
  routines_ = std::make_unique<RoutineScheduler>(time_);
  tweens_ = std::make_unique<TweenManager>();
  input_ = std::make_unique<Input>();
  audio_ = std::make_unique<Audio>(options.audio ? std::move(options.audio)
                                                 : std::make_unique<NullAudioBackend>());
  toasts_ = std::make_unique<ToastQueue>();
  platform_ = std::make_unique<Platform>(MakeNullPlatform(*toasts_));
  previous_ = current;
  current = this;
  scenes_ = std::make_unique<SceneManager>();
}

Runtime::~Runtime() {
  {
    // Another runtime may be current at this point, yet OnDestroy must reach the systems of this
    // one.
    CurrentScope scope(this);
    scenes_.reset();  // OnDestroy of every component may still use the other systems
    tweens_->KillAll();
  }
  workers_.reset();
  if (current == this) current = previous_;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no engine::Runtime is running");
  return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

// The accessors the lower layers declare next to their systems.
bool HasCurrentRuntime() { return Runtime::HasCurrent(); }
Dispatcher& CurrentDispatcher() { return Runtime::Current().dispatcher(); }
const FrameTime& Time() { return Runtime::Current().time(); }
RoutineScheduler& CurrentRoutines() { return Runtime::Current().routines(); }
SceneManager& CurrentScenes() { return Runtime::Current().scenes(); }
TweenManager& CurrentTweens() { return Runtime::Current().tweens(); }
Input& CurrentInput() { return Runtime::Current().input(); }
Audio& CurrentAudio() { return Runtime::Current().audio(); }
Platform& CurrentPlatform() { return Runtime::Current().platform(); }
void FocusField(InputField* field) { CurrentInput().SetFocusedField(field); }
// Goes through the current Platform's toasts, so a platform assigned by the app decides where the
// text ends up.
void ShowToast(std::string text, ToastLength length) { CurrentPlatform().toasts->Show(text, length); }

void Runtime::Frame() {
  double now = clock_->Now();
  // A clock that steps backwards yields a frame of zero length, never a negative one.
  double realDelta = std::max(0.0, now - lastNow_);
  lastNow_ = now;
  StepFrame(realDelta);
}

void Runtime::Advance(double seconds) {
  if (!virtualClock_) throw std::logic_error("Advance needs the virtual clock");
  double remaining = seconds;
  while (remaining > kEpsilon) {
    // The last frame takes whatever is left: with 1/60 s frames, Advance(0.04) runs two full
    // frames and one of about 0.0067 s. Zero or negative seconds run no frame.
    double step = remaining - frameLength_ < kEpsilon ? remaining : frameLength_;
    virtualClock_->Advance(step);
    Frame();
    remaining -= step;
  }
}

void Runtime::AdvanceFrames(int count) {
  if (!virtualClock_) throw std::logic_error("AdvanceFrames needs the virtual clock");
  for (int i = 0; i < count; ++i) {
    virtualClock_->Advance(frameLength_);
    Frame();
  }
}

void Runtime::StepFrame(double realDelta) {
  CurrentScope scope(this);
  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  time_.unscaledTime += realDelta;
  // Only scaled time is capped. With a cap of 0.1 and a scale of 0.5, a 2 s stall adds 2 to
  // unscaledTime but 0.05 to time.
  double scaled = std::min<double>(realDelta, time_.maximumDeltaTime) * time_.timeScale;
  time_.deltaTime = static_cast<float>(scaled);
  time_.time += scaled;
  fixedAccumulator_ += scaled;

  dispatcher_.RunPending();
  input_->ProcessEvents(*scenes_);

  std::vector<Component*> live;
  // One snapshot serves all phases, so a component enabled later in this frame waits for the next
  // one. The raw pointers hold because destroyed objects are freed in ApplyDestroys, after the
  // last loop.
  scenes_->CollectLive(live);
  // Asked again before each call, since an earlier callback in the same frame may have disabled or
  // destroyed the component.
  auto stillLive = [](const Component* c) { return c->live_ && !c->destroyed_ && !c->node().isDestroyed(); };
  for (Component* c : live) {
    if (!c->started_ && stillLive(c)) {
      // Set before the call, so Start is not repeated even if it throws.
      c->started_ = true;
      Guarded("Start", c->node().name, [c] { c->Start(); });
    }
  }
  RunFixedSteps(live);
  for (Component* c : live) {
    // The started_ test matters for a component that was switched off during the Start loop and on
    // again since: it gets Start next frame, before any Update.
    if (c->started_ && stillLive(c)) Guarded("Update", c->node().name, [c] { c->Update(); });
  }
  routines_->ResumeFrame();
  tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
  for (Component* c : live) {
    if (c->started_ && stillLive(c)) Guarded("LateUpdate", c->node().name, [c] { c->LateUpdate(); });
  }
  routines_->ResumeEndOfFrame();
  toasts_->Update(realDelta);
  scenes_->ApplyDestroys();
  // Comes last because it can free the whole scene, which would leave the pointers in live
  // dangling.
  scenes_->ApplyLoads();
}

void Runtime::RunFixedSteps(const std::vector<Component*>& live) {
  float frameDelta = time_.deltaTime;
  // Callbacks that read deltaTime during a fixed step see the fixed length; the frame's own value
  // is put back at the end.
  time_.deltaTime = time_.fixedDeltaTime;
  int steps = 0;
  while (fixedAccumulator_ >= time_.fixedDeltaTime - kEpsilon) {
    // The remainder carries over to later frames: with 0.02 s steps, 0.05 s gives two steps and
    // leaves 0.01.
    fixedAccumulator_ -= time_.fixedDeltaTime;
    if (++steps > kMaxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;
      break;
    }
    for (Component* c : live) {
      if (c->started_ && c->live_ && !c->destroyed_ && !c->node().isDestroyed()) {
        Guarded("FixedUpdate", c->node().name, [c] { c->FixedUpdate(); });
      }
    }
  }
  time_.deltaTime = frameDelta;
}

}  // namespace engine
