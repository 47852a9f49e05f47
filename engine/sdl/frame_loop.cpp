/*
 * Repeats the frame callback until it returns false, in a plain loop or through Emscripten's main
 * loop.
 */
#include "engine/sdl/frame_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::sdl {

#ifdef __EMSCRIPTEN__
namespace {

std::function<bool()>& PageFrame() {
  static std::function<bool()> frame;
  return frame;
}

void RunPageFrame(void*) {
  if (PageFrame()()) return;
  emscripten_cancel_main_loop();
  // Destroys the callback and its captures, which has to wait until its own call has returned.
  PageFrame() = nullptr;
}

}  // namespace

void RunFrames(std::function<bool()> frame) {
  PageFrame() = std::move(frame);
  emscripten_set_main_loop_arg(RunPageFrame, nullptr, 0, /*simulate_infinite_loop=*/false);
}
#else
void RunFrames(std::function<bool()> frame) {
  while (frame()) {
  }
}
#endif

}  // namespace engine::sdl
