/*
 * Opens fonts on demand and keeps them open, one per face and pixel size, falling back to the
 * default face for those that fail.
 */
#include "engine/sdl/fonts.h"

#include <stdexcept>

#include "engine/util/debug_log.h"

namespace engine::sdl {

Fonts::Fonts(std::filesystem::path faceFolder, std::filesystem::path emojiFile)
    : faceFolder_(std::move(faceFolder)) {
  if (std::filesystem::exists(emojiFile)) {
    emoji_.reset(TTF_OpenFont(emojiFile.c_str(), kEmojiStrike));
    if (!emoji_) DebugLog("emoji font " + emojiFile.string() + ": " + LastError());
  }
}

TTF_Font& Fonts::Face(const std::string& face, int pixelSize) {
  if (missing_.contains(face)) return Face(kDefaultFace, pixelSize);
  auto& font = faces_[{face, pixelSize}];
  if (!font) {
    const std::filesystem::path file = faceFolder_ / (face + ".ttf");
    font.reset(TTF_OpenFont(file.c_str(), pixelSize));
    if (!font) {
      // The lookup above created an empty entry, which must not stay in the cache.
      faces_.erase({face, pixelSize});
      const std::string problem = "font " + file.string() + ": " + LastError();
      // Throwing for the default face also ends the recursion, which would otherwise retry it
      // forever.
      if (face == kDefaultFace) throw std::runtime_error(problem);
      DebugLog(problem + "; drawn in " + kDefaultFace);
      missing_.insert(face);
      return Face(kDefaultFace, pixelSize);
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  }
  return *font;
}

}  // namespace engine::sdl
