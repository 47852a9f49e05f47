// One frame of the donut screen while a tile is dragged (the finger moving back and forth over
// the board, the held tile following it): the update of the runtime, and the render through the
// desktop renderer (software, offscreen) at 1080 x 1920, presented. The level is the largest of
// the shipped Persian catalog, nineteen tiles with their arrows.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Helper_Scripts/GameManager.h"
#include "Level_Scripts/LevelSelectManager.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdl/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/camera.h"
#include "engine/ui/draw_list.h"
#include "engine/util/data_folder.h"
#include "engine/util/temporary_folder.h"
#include "grid/Donut.h"
#include "grid/GameplayScreen.h"
#include "grid/GeneralGameplayScripts.h"

namespace {

constexpr int kLargestLevel = 1352;  // 1-based: level 1351, nineteen cells

// The screen on a fresh device with the finger down on the first loose tile.
struct DraggingScreen {
  DraggingScreen() {
    engine::SetDataFolder(data.Path());
    engine::Preferences::Close();
    runtime.scenes().Register(tarvix::kGameplayScene, tarvix::BuildGameplay);
    runtime.scenes().root().AddChild("GameManager").AddComponent<tarvix::GameManager>();
    tarvix::GameManager::instance->selectedMode = tarvix::GameplayModes::DonutMode_1;
    tarvix::LevelSelectManager::selectedLevelNumber = kLargestLevel;
    runtime.scenes().LoadScene(tarvix::kGameplayScene);
    runtime.Advance(0.5);
    for (const tarvix::Donut* tile : tarvix::GeneralGameplayScripts::instance->donutList)
      if (!tile->Isfixed()) {
        start = engine::CanvasToScreen(tile->node().worldPosition().xy());
        break;
      }
    runtime.input().PointerDown(start);
    runtime.AdvanceFrames(1);
  }
  ~DraggingScreen() {
    engine::Preferences::Close();
    engine::SetDataFolder({});
  }
  // Moves the finger a little further along a back-and-forth sweep and runs one frame.
  void DragFrame() {
    const float sweep = static_cast<float>(step++ % 60) - 30;
    runtime.input().PointerMove({start.x + sweep * 8, start.y + sweep * 3});
    runtime.AdvanceFrames(1);
  }

  engine::TemporaryFolder data;
  engine::Runtime runtime;
  engine::Vec2 start;
  int step = 0;
};

void BM_DonutFrameUpdate(benchmark::State& state) {
  DraggingScreen screen;
  for (auto _ : state) screen.DragFrame();
  state.counters["tiles"] = static_cast<double>(tarvix::GeneralGameplayScripts::instance->donutList.size());
}
BENCHMARK(BM_DonutFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_DonutFrameRender(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::sdl::Session session;
  engine::sdl::Window window({1080, 1920, false, true});
  engine::sdl::Renderer renderer(window, TARVIX_CONTENT_DIR, "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
  DraggingScreen screen;
  screen.DragFrame();
  std::vector<engine::DrawCommand> commands;
  engine::CollectDrawList(screen.runtime.scenes(), screen.runtime.toasts(), commands);
  renderer.Draw(commands, engine::Color::Black());  // warms the texture and glyph caches

  for (auto _ : state) {
    screen.DragFrame();
    engine::CollectDrawList(screen.runtime.scenes(), screen.runtime.toasts(), commands);
    renderer.Draw(commands, engine::Color::Black());
    renderer.Present();  // the software renderer rasterises the queued frame here
    benchmark::DoNotOptimize(commands.data());
  }
  state.counters["commands"] = static_cast<double>(commands.size());
}
BENCHMARK(BM_DonutFrameRender)->Unit(benchmark::kMillisecond);

}  // namespace
