/*
 * Starts the SDL libraries in order and stops them in reverse, and wraps two small SDL queries.
 */
#include "engine/sdl/handles.h"

#include <stdexcept>
#include <string>

namespace engine::sdl {

const char* LastError() { return SDL_GetError(); }

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Session::Session() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    throw std::runtime_error(std::string("SDL_Init: ") + LastError());
  }
  if (TTF_Init() != 0) {
    // The destructor does not run when a constructor throws, so each failure path stops what had
    // already started.
    SDL_Quit();
    throw std::runtime_error(std::string("TTF_Init: ") + LastError());
  }
  // IMG_Init returns the formats that are ready, so the PNG bit is tested.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    TTF_Quit();
    SDL_Quit();
    throw std::runtime_error(std::string("IMG_Init: ") + LastError());
  }
}

Session::~Session() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace engine::sdl
