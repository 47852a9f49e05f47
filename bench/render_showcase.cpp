// One render of the showcase scene at 1080 x 1920 with SDL's software renderer (offscreen):
// collecting the draw list, drawing it and presenting, with the texture and glyph caches warm.
// The moving run also advances the scene by a frame each time.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/showcase/showcase.h"
#include "engine/audio/audio_backend.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdl/renderer.h"
#include "engine/ui/draw_list.h"

namespace {

// The same frame over and over (the light behind the box held at one turn), or, with moving,
// a frame of the running scene each time, so that the light turns on every one.
void RenderShowcase(benchmark::State& state, bool moving) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::sdl::Session session;
  engine::sdl::Window window({1080, 1920, false, true});
  engine::sdl::Renderer renderer(window, TARVIX_CONTENT_DIR, engine::sdl::kEmojiFontFile);
  engine::Runtime runtime;
  runtime.scenes().Register(tarvix::app::kShowcaseScene, tarvix::app::BuildShowcase);
  runtime.scenes().LoadScene(tarvix::app::kShowcaseScene);
  runtime.AdvanceFrames(2);
  std::vector<engine::DrawCommand> commands;
  engine::CollectDrawList(runtime.scenes(), runtime.toasts(), commands);
  renderer.Draw(commands, engine::Color::Black());  // fills the caches

  for (auto _ : state) {
    if (moving) runtime.AdvanceFrames(1);
    engine::CollectDrawList(runtime.scenes(), runtime.toasts(), commands);
    renderer.Draw(commands, engine::Color::Black());
    renderer.Present();  // SDL queues the drawing until then
  }
  state.counters["commands"] = static_cast<double>(commands.size());
}

void BM_RenderShowcase(benchmark::State& state) { RenderShowcase(state, false); }
BENCHMARK(BM_RenderShowcase)->Unit(benchmark::kMillisecond);

void BM_RenderShowcaseMoving(benchmark::State& state) { RenderShowcase(state, true); }
BENCHMARK(BM_RenderShowcaseMoving)->Unit(benchmark::kMillisecond);

}  // namespace
