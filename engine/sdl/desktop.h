// What the desktop app needs of SDL besides the window, the renderer and the events: the
// clipboard, the screen saver, the video driver and frame pacing.
#pragma once

#include <cstdint>
#include <string>

namespace engine::sdl {

void CopyToClipboard(const std::string& text);
bool IsOffscreenDriver();  // SDL's offscreen video driver is in use

// The screen may sleep while the screen saver is enabled; SDL starts with it disabled.
bool ScreenSaverEnabled();
void SetScreenSaverEnabled(bool enabled);

// Sleeps out what is left of a frame that began at Start().
class FramePacer {
 public:
  void Start();
  void WaitForEnd(double frameSeconds) const;

 private:
  std::uint64_t started_ = 0;
};

}  // namespace engine::sdl
