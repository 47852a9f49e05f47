#include "engine/sdl/pictures.h"

#include "engine/util/debug_log.h"

namespace engine::sdl {

const Picture& Pictures::Get(std::string_view name) {
  return cache_.Get(std::string(name), [&] {
    Picture picture;
    const std::filesystem::path file = folder_ / (std::string(name) + ".png");
    picture.texture.reset(IMG_LoadTexture(&renderer_, file.c_str()));
    if (!picture.texture) {
      DebugLog("picture " + file.string() + ": " + LastError());
      return picture;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(picture.texture.get(), nullptr, nullptr, &width, &height);
    SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
    picture.width = static_cast<float>(width);
    picture.height = static_cast<float>(height);
    return picture;
  });
}

}  // namespace engine::sdl
