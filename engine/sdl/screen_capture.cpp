/*
 * Draws a frame through the callback and saves it as a PNG; a standard exception from either step
 * becomes a log line and false.
 */
#include "engine/sdl/screen_capture.h"

#include <stdexcept>

#include "engine/sdl/screenshot.h"
#include "engine/util/debug_log.h"

namespace engine::sdl {

bool RendererScreenCapture::CapturePng(const std::string& path) {
  try {
    drawNow_();
    SaveScreenshot(renderer_.sdl(), path);
    return true;
  } catch (const std::exception& error) {
    DebugLog(error.what());
    return false;
  }
}

}  // namespace engine::sdl
