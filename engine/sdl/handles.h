// Move-only owners of SDL handles: each releases its handle with the matching SDL call.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine::sdl {

template <typename T, auto Release>
struct Releaser {
  void operator()(T* handle) const { Release(handle); }
};

using WindowPtr = std::unique_ptr<SDL_Window, Releaser<SDL_Window, SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Releaser<SDL_Renderer, SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, Releaser<SDL_Texture, SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Releaser<SDL_Surface, SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, Releaser<TTF_Font, TTF_CloseFont>>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, Releaser<Mix_Chunk, Mix_FreeChunk>>;
using MusicPtr = std::unique_ptr<Mix_Music, Releaser<Mix_Music, Mix_FreeMusic>>;

// SDL, SDL_ttf and SDL_image for the life of the object; throws std::runtime_error with SDL's
// message when one cannot start. Audio is apart (MixerAudio), as a machine may have no device.
class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

// SDL's last error message, for exceptions and the log.
const char* LastError();

// SDL's software renderer, which draws into the window surface and shows that surface.
bool IsSoftware(SDL_Renderer& renderer);

}  // namespace engine::sdl
