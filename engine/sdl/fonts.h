// The game's fonts: each face opened at each pixel size on first use, and the emoji font.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/sdl/handles.h"

namespace engine::sdl {

class Fonts {
 public:
  // faceFolder holds <face>.ttf files; emojiFile may be missing, and emoji then show as boxes.
  Fonts(std::filesystem::path faceFolder, std::filesystem::path emojiFile);

  // Throws std::runtime_error naming the file when the face cannot be opened.
  TTF_Font& Face(const std::string& face, int pixelSize);
  TTF_Font* Emoji() { return emoji_.get(); }   // null without an emoji font
  int EmojiPixelSize() const { return kEmojiStrike; }

 private:
  // Colour emoji fonts hold one bitmap size; glyphs are scaled from it when drawn.
  static constexpr int kEmojiStrike = 109;

  std::filesystem::path faceFolder_;
  std::map<std::pair<std::string, int>, FontPtr> faces_;
  FontPtr emoji_;
};

}  // namespace engine::sdl
