// One frame of the word-connect screen while a word is traced (the finger going back and forth
// between two letters, so letters join and leave the word): the update of the runtime, and the
// render through the desktop renderer (software, offscreen), presented, in a 1080 x 1920 portrait
// window (argument 0) and a 1920 x 1080 landscape one (1), where the screen is laid out wide.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Helper_Scripts/GameManager.h"
#include "cookie/CookieGameplayScripts.h"
#include "cookie/CookieModeScreen.h"
#include "cookie/LetterContainer.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdl/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/camera.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/screen.h"
#include "engine/util/data_folder.h"
#include "engine/util/temporary_folder.h"

namespace {

engine::Vec2 ScreenPointOf(int letter) {
  const engine::Node& node = tarvix::LetterContainer::instance->allCookies.at(letter)->node();
  return engine::CanvasToScreen(node.worldPosition().xy());
}

// The screen on a fresh device with a trace started on the first letter.
struct TracingScreen {
  TracingScreen() {
    engine::SetDataFolder(data.Path());
    engine::Preferences::Close();
    runtime.scenes().Register(tarvix::kCookieModeScene, tarvix::BuildCookieMode);
    runtime.scenes().root().AddChild("GameManager").AddComponent<tarvix::GameManager>();
    tarvix::GameManager::instance->selectedMode = tarvix::GameplayModes::CookieMode;
    runtime.scenes().LoadScene(tarvix::kCookieModeScene);
    runtime.Advance(0.5);
    runtime.input().PointerDown(ScreenPointOf(0));
    runtime.AdvanceFrames(1);
  }
  ~TracingScreen() {
    engine::Preferences::Close();
    engine::SetDataFolder({});
  }
  // Moves the finger onto the next letter of the back-and-forth and runs one frame.
  void TraceFrame() {
    runtime.input().PointerMove(ScreenPointOf(1 + step++ % 2));
    runtime.AdvanceFrames(1);
  }

  engine::TemporaryFolder data;
  engine::Runtime runtime;
  int step = 0;
};

void BM_CookieFrameUpdate(benchmark::State& state) {
  TracingScreen screen;
  for (auto _ : state) screen.TraceFrame();
}
BENCHMARK(BM_CookieFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_CookieFrameRender(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::sdl::Session session;
  const bool landscape = state.range(0) == 1;
  engine::sdl::Window window({landscape ? 1920 : 1080, landscape ? 1080 : 1920, false, true});
  engine::SetWindowShape(window.drawableSize());
  engine::sdl::Renderer renderer(window, TARVIX_CONTENT_DIR, "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
  TracingScreen screen;
  screen.TraceFrame();
  std::vector<engine::DrawCommand> commands;
  engine::CollectDrawList(screen.runtime.scenes(), screen.runtime.toasts(), commands);
  renderer.Draw(commands, engine::Color::Black());  // warms the texture and glyph caches

  for (auto _ : state) {
    engine::CollectDrawList(screen.runtime.scenes(), screen.runtime.toasts(), commands);
    renderer.Draw(commands, engine::Color::Black());
    renderer.Present();  // the software renderer rasterises the queued frame here
    benchmark::DoNotOptimize(commands.data());
  }
  state.counters["commands"] = static_cast<double>(commands.size());
  engine::SetWindowShape({});
}
BENCHMARK(BM_CookieFrameRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
