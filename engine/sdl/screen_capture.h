// The platform's screen capture on the desktop: draws the scenes as they are now and writes
// the picture, without showing that frame.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/platform.h"
#include "engine/sdl/renderer.h"

namespace engine::sdl {

class RendererScreenCapture final : public ScreenCapture {
 public:
  // drawNow draws the current frame into the renderer (Renderer::Draw of the draw list).
  RendererScreenCapture(Renderer& renderer, std::function<void()> drawNow)
      : renderer_(renderer), drawNow_(std::move(drawNow)) {}
  bool CapturePng(const std::string& path) override;

 private:
  Renderer& renderer_;
  std::function<void()> drawNow_;
};

}  // namespace engine::sdl
