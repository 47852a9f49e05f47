/*
 * Turns a picture name into a file path, loads it and keeps the sprite, even an empty one after a
 * failure, until it goes unused for over 600 frames.
 */
#include "engine/sdl/pictures.h"

#include "engine/util/debug_log.h"

namespace engine::sdl {

Sprite& Pictures::Get(std::string_view name) {
  return cache_.Get(std::string(name), [&] {
    // "file:a.png#3" gives length 10 - 5 = 5, so "a.png". Without a '#', npos makes the length
    // huge and substr takes the rest.
    const std::filesystem::path file = name.starts_with(kFilePicturePrefix)
                                           ? std::filesystem::path(name.substr(kFilePicturePrefix.size(),
                                                                               name.rfind('#') - kFilePicturePrefix.size()))
                                           : folder_ / (std::string(name) + ".png");
    const SurfacePtr surface(IMG_Load(file.c_str()));
    Sprite sprite = surface ? SpriteFromSurface(renderer_, *surface) : Sprite();
    if (!sprite.texture()) DebugLog("picture " + file.string() + ": " + LastError());
    return sprite;
  });
}

}  // namespace engine::sdl
