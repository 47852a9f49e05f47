// Runs the app's frames. On the desktop it loops until a frame returns false; in the browser a
// page may not block its thread, so the browser calls the frame once per animation frame and
// RunFrames returns at once, keeping `frame` (and what it owns) until a frame returns false.
#pragma once

#include <functional>

namespace engine::sdl {

void RunFrames(std::function<bool()> frame);

}  // namespace engine::sdl
