// The game's window: portrait at first, resizable, F11 for full screen, with a renderer that draws
// the screen letterboxed into it.
#pragma once

#include "engine/sdl/handles.h"
#include "engine/sdl/letterbox.h"

namespace engine::sdl {

struct WindowOptions {
  int width = 0, height = 0;  // 0: a portrait window that fits the screen
  bool vsync = true;
  bool software = false;  // the software renderer (offscreen and headless runs)
};

class Window {
 public:
  explicit Window(const WindowOptions& options);  // throws std::runtime_error with SDL's message

  SDL_Window& window() { return *window_; }
  SDL_Renderer& renderer() { return *renderer_; }

  Vec2 drawableSize() const;                 // the output size in pixels
  Letterbox letterbox() const;               // the screen (engine/ui/screen.h) in the output
  Vec2 PointerToDesign(int x, int y) const;  // an event's window point, in design pixels
  void ToggleFullScreen();
  bool vsync() const { return vsync_; }

 private:
  WindowPtr window_;
  RendererPtr renderer_;
  bool vsync_ = false;
};

}  // namespace engine::sdl
