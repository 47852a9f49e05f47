/*
 * Opens the window with its renderer and converts between window points, output pixels and design
 * units. Hints are set before the window and renderer are created so that they apply to both.
 * Sizes and the letterbox are asked for anew on each call, so a resize leaves nothing stale here.
 */
#include "engine/sdl/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/ui/screen.h"

namespace engine::sdl {
namespace {

// Nine tenths of the usable screen height, at the design's aspect ratio.
SDL_Point FittingSize() {
  SDL_Rect usable{0, 0, 0, 0};
  // A fixed portrait size serves when the display cannot be queried.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {540, 960};
  const int height = std::min(usable.h * 9 / 10, static_cast<int>(kDesignSize.y));
  // Multiplied before dividing, as whole-number division of a portrait design's width by its
  // height would give 0.
  return {height * static_cast<int>(kDesignSize.x) / static_cast<int>(kDesignSize.y), height};
}

}  // namespace

Window::Window(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A software renderer shows its frames straight from the window surface, not through GL.
  if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Both sizes must be positive; 800 by 0 falls back to the fitting size.
  const SDL_Point size =
      options.width > 0 && options.height > 0 ? SDL_Point{options.width, options.height} : FittingSize();
  window_.reset(SDL_CreateWindow("Tarvix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw std::runtime_error(std::string("SDL_CreateWindow: ") + LastError());
  Uint32 flags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (options.vsync && !options.software) flags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, flags));
  if (!renderer_ && !options.software) {  // no accelerated driver: fall back to software
    flags = SDL_RENDERER_SOFTWARE;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, flags));
  }
  if (!renderer_) throw std::runtime_error(std::string("SDL_CreateRenderer: ") + LastError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  // Records what the renderer really got, since the driver may refuse vsync and the software
  // fallback does not ask for it.
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // Applies to fills and lines; textures carry their own blend mode.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

Vec2 Window::drawableSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Letterbox Window::letterbox() const {
  const Vec2 size = drawableSize();
  return FitDesign(static_cast<int>(size.x), static_cast<int>(size.y), ScreenSize());
}

Vec2 Window::PointerToDesign(int x, int y) const {
  // Events come in window points, which differ from output pixels on high-density screens.
  int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
  SDL_GetWindowSize(window_.get(), &pointsWide, &pointsHigh);
  SDL_GetRendererOutputSize(renderer_.get(), &pixelsWide, &pixelsHigh);
  // A window 500 points wide with 1000 output pixels has density 2, so a pointer at (100, 50) is
  // pixel (200, 100) before the letterbox is undone. A zero width gives 1 instead of a division by
  // zero.
  const float density =
      pointsWide > 0 ? static_cast<float>(pixelsWide) / static_cast<float>(pointsWide) : 1.f;
  return letterbox().ToDesign(Vec2{static_cast<float>(x), static_cast<float>(y)} * density);
}

void Window::ToggleFullScreen() {
  // Asks SDL for the current state instead of keeping a flag that could fall out of step. The
  // desktop constant includes the plain full-screen bit, so either mode counts as full.
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine::sdl
