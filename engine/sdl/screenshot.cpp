/*
 * Copies the renderer's output into a surface in memory, then writes that as a PNG; each SDL
 * failure becomes an exception carrying SDL's message.
 */
#include "engine/sdl/screenshot.h"

#include <stdexcept>
#include <string>

namespace engine::sdl {

void SaveScreenshot(SDL_Renderer& renderer, const std::filesystem::path& path) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0) {
    throw std::runtime_error(std::string("screenshot: ") + LastError());
  }
  // The format matches the one asked of SDL_RenderReadPixels below, which writes straight into
  // this memory.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface || SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                       surface->pitch) != 0) {
    throw std::runtime_error(std::string("screenshot: ") + LastError());
  }
  // A bare file name has no parent to create.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("screenshot " + path.string() + ": " + LastError());
  }
}

}  // namespace engine::sdl
