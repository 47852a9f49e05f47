// A minimal PNG writer (8-bit RGB, one zlib stream), enough for the difficulty chart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace content {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3 bytes, rows from the top
  Image(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 255) {}
  void Set(int x, int y, uint32_t colour);  // 0xRRGGBB; outside the image does nothing
};

std::vector<uint8_t> EncodePng(const Image& image);
void WritePng(const std::filesystem::path& path, const Image& image);  // throws on failure

}  // namespace content
