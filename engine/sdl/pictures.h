// Textures of the pictures under content/Pictures, loaded on first use. A missing or broken
// picture is reported once in the log and draws nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/sdl/frame_cache.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

struct Picture {
  TexturePtr texture;  // null when the file could not be loaded
  float width = 0, height = 0;
};

class Pictures {
 public:
  Pictures(SDL_Renderer& renderer, std::filesystem::path folder)
      : renderer_(renderer), folder_(std::move(folder)) {}

  const Picture& Get(std::string_view name);
  void EndFrame() { cache_.EndFrame(); }

 private:
  SDL_Renderer& renderer_;
  std::filesystem::path folder_;
  FrameCache<std::string, Picture> cache_{600};
};

}  // namespace engine::sdl
