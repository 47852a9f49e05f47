// The game's fonts: each face opened at each pixel size on first use, and the emoji font.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/sdl/handles.h"

namespace engine::sdl {

inline constexpr const char* kEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
inline constexpr const char* kDefaultFace = "Vazirmatn-Regular";

class Fonts {
 public:
  // faceFolder holds <face>.ttf files; emojiFile may be missing, and emoji then show as boxes.
  Fonts(std::filesystem::path faceFolder, std::filesystem::path emojiFile);

  // A face that cannot be opened is reported once and replaced by the default face; throws
  // std::runtime_error naming the file when that one cannot be opened either.
  TTF_Font& Face(const std::string& face, int pixelSize);
  TTF_Font* Emoji() { return emoji_.get(); }  // null without an emoji font
  int EmojiPixelSize() const { return kEmojiStrike; }

 private:
  // Colour emoji fonts hold one bitmap size; glyphs are scaled from it when drawn.
  static constexpr int kEmojiStrike = 109;

  std::filesystem::path faceFolder_;
  std::map<std::pair<std::string, int>, FontPtr> faces_;
  std::set<std::string> missing_;  // faces that could not be opened, drawn in the default
  FontPtr emoji_;
};

}  // namespace engine::sdl
