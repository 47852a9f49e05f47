/*
 * Thin wrappers over SDL for the clipboard, video driver and screen saver, and a pacer that times
 * a frame with SDL's performance counter.
 */
#include "engine/sdl/desktop.h"

#include <SDL.h>

namespace engine::sdl {

void CopyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool IsOffscreenDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string(driver) == "offscreen";
}

bool ScreenSaverEnabled() { return SDL_IsScreenSaverEnabled() == SDL_TRUE; }

void SetScreenSaverEnabled(bool enabled) { enabled ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

void FramePacer::Start() { started_ = SDL_GetPerformanceCounter(); }

void FramePacer::WaitForEnd(double frameSeconds) const {
#ifdef __EMSCRIPTEN__
  (void)frameSeconds;  // the browser paces the page's frames itself
#else
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - started_) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  // The remainder is cut to whole milliseconds: 6.67 ms left sleeps 6. The test keeps a negative
  // remainder out of the unsigned cast.
  if (elapsed < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - elapsed) * 1000));
#endif
}

}  // namespace engine::sdl
