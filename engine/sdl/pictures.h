// Textures of the pictures under content/Pictures, loaded on first use; a name "file:<path>" is a
// PNG the game wrote itself (a shared screenshot), and "file:<path>#<n>" the same file as it was
// rewritten for the n-th time. A missing or broken picture is reported once
// in the log and draws nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/sdl/frame_cache.h"
#include "engine/sdl/sprite.h"

namespace engine::sdl {

inline constexpr std::string_view kFilePicturePrefix = "file:";

class Pictures {
 public:
  Pictures(SDL_Renderer& renderer, std::filesystem::path folder)
      : renderer_(renderer), folder_(std::move(folder)) {}

  Sprite& Get(std::string_view name);  // without a texture when the file could not be loaded
  void EndFrame() { cache_.EndFrame(); }

 private:
  SDL_Renderer& renderer_;
  std::filesystem::path folder_;
  FrameCache<std::string, Sprite> cache_{600};
};

}  // namespace engine::sdl
