// One frame of the runtime: a 500-node scene with 200 running tweens, and the draw list of it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/camera.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

// Some behaviour per node, as a screen's controllers would have.
class Spin : public Component {
 public:
  // Scaled by the frame's length, so the speed is 30 degrees a second at any frame rate; a 1/60 s
  // frame adds half a degree.
  void Update() override { node().rotationZ += 30 * Time().deltaTime; }
};

// 20 panels of 24 widgets (a picture, a label) plus their parents: 500 nodes; 200 endless tweens.
void BuildScene(Runtime& runtime) {
  Node& canvas = runtime.scenes().root().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  int tweens = 0;
  for (int p = 0; p < 20; ++p) {
    Node& panel = canvas.AddChild("Panel" + std::to_string(p));
    // Four columns and five rows centred on the canvas: panel 0 lands at (-375, -700), panel 19 at
    // (375, 700).
    panel.localPosition = {static_cast<float>(p % 4) * 250 - 375, static_cast<float>(p / 4) * 350 - 700, 0};
    panel.AddComponent<Spin>();
    for (int w = 0; w < 24; ++w) {
      Node& widget = panel.AddChild("Widget");
      widget.localPosition = {static_cast<float>(w % 6) * 40, static_cast<float>(w / 6) * 40, 0};
      widget.size = {36, 36};
      if (w % 2) {
        widget.AddComponent<Image>("tile");
      } else {
        widget.AddComponent<Text>("12");
      }
      // Picks widgets 0 to 4 and 12 to 16, ten in each panel, so the 20 panels reach exactly 200
      // and the load is spread over the whole tree. Changing either loop bound changes that total.
      if (tweens < 200 && w % 12 < 5) {
        // The count runs on across panels, which gives 50 of each kind.
        switch (tweens++ % 4) {
          case 0: ScaleTo(widget, 1.3f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBounce); break;
          case 1: LocalMoveTo(widget, Axis::Y, 80, 0.7f).SetLoops(-1, LoopType::Yoyo); break;
          case 2: RotateTo(widget, 360, 2, RotateMode::FullTurns).SetLoops(-1).SetEase(Ease::Linear); break;
          default: {
            // One sequence counts as one of the 200, though it holds two rotations played in turn,
            // 0.2 s a round.
            Sequence shake = NewSequence();
            shake.Append(RotateTo(widget, 4, 0.1f)).Append(RotateTo(widget, -4, 0.1f));
            shake.SetLoops(-1).SetId("shake");
          }
        }
      }
    }
  }
}

void BM_FrameUpdate(benchmark::State& state) {
  Runtime runtime;
  BuildScene(runtime);
  runtime.AdvanceFrames(2);  // Start has run, every tween has started
  for (auto _ : state) runtime.AdvanceFrames(1);
  // Every tween loops without end, so the count read after the loop also holds for the timed
  // frames.
  state.counters["tweens"] = static_cast<double>(runtime.tweens().activeCount());
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_CollectDrawList(benchmark::State& state) {
  Runtime runtime;
  BuildScene(runtime);
  runtime.AdvanceFrames(2);
  std::vector<DrawCommand> list;
  // No frame is advanced in here, so each pass collects the same unchanged scene, and the vector
  // outside the loop can keep its storage between passes.
  for (auto _ : state) {
    CollectDrawList(runtime.scenes(), runtime.toasts(), list);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(BM_CollectDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
