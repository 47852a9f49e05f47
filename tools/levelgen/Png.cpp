/*
 * Turns an RGB image into PNG bytes and writes them to a file. The pixel rows, each behind a
 * filter byte, are compressed in one go by zlib and then wrapped in IHDR, IDAT and IEND chunks,
 * which must follow the signature in that order.
 */
#include "tools/levelgen/Png.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace content {

namespace {

// PNG stores integers with the highest byte first: 258 becomes 0, 0, 1, 2.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  // The length counts the data alone, without the type or the checksum.
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  // Kept as an index because the inserts below may move the buffer and leave a pointer dangling.
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The checksum covers the type and the data.
  PutBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(4 + data.size()))));
}

}  // namespace

void Image::Set(int x, int y, uint32_t colour) {
  // Without the test on x, a point past the right edge would colour a pixel of the next row.
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // Three bytes a pixel, row by row: in an image 10 wide, (2, 1) starts at byte (10 + 2) * 3 = 36.
  uint8_t* pixel = &rgb[(static_cast<size_t>(y) * width + x) * 3];
  pixel[0] = static_cast<uint8_t>(colour >> 16), pixel[1] = static_cast<uint8_t>(colour >> 8), pixel[2] = static_cast<uint8_t>(colour);
}

std::vector<uint8_t> EncodePng(const Image& image) {
  std::vector<uint8_t> raw;  // each row starts with filter type 0
  raw.reserve((static_cast<size_t>(image.width) * 3 + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    const auto row = image.rgb.begin() + static_cast<std::ptrdiff_t>(y) * image.width * 3;
    raw.insert(raw.end(), row, row + image.width * 3);
  }
  // packedSize is the buffer's capacity going into compress2 and the real length coming out, hence
  // the resize afterwards.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    throw std::runtime_error("zlib could not compress the picture");
  packed.resize(packedSize);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(image.width));
  PutBigEndian(header, static_cast<uint32_t>(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, not interlaced
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return png;
}

void WritePng(const std::filesystem::path& path, const Image& image) {
  const auto png = EncodePng(image);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace content
