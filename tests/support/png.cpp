/*
 * Decodes a narrow subset of PNG: 8 bits per channel, RGB or RGBA, not interlaced. It walks the
 * chunks, takes the size and format from IHDR, joins all IDAT data, and inflates it with zlib. It
 * then undoes each row's filter and yields packed RGB without any alpha.
 */
#include "support/png.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace lumvek::testing {

namespace {

// Reads four bytes as a big-endian number, the form PNG uses for lengths and sizes.
uint32_t BigEndian(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
         uint32_t(uint8_t(s[at + 3]));
}

// The Paeth predictor chooses whichever of left, above and upper-left is closest to left + above −
// upper-left, preferring left, then above, on ties. For a=10, b=20, c=15: p=15, distances 5, 5, 0,
// so c.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

}  // namespace

bool DecodePng(const std::string& png, int& width, int& height, std::vector<uint8_t>& rgb) {
  if (png.size() < 8 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
  std::string idat;
  int channels = 0;
  // A chunk is 4 length bytes, 4 type bytes, the data and a 4-byte CRC, hence 12 + n. The CRCs are
  // not checked.
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t n = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    if (at + 12 + n > png.size()) return false;
    if (type == "IHDR") {
      width = int(BigEndian(png, at + 8));
      height = int(BigEndian(png, at + 12));
      const int depth = uint8_t(png[at + 16]), colour = uint8_t(png[at + 17]), interlace = uint8_t(png[at + 20]);
      if (depth != 8 || interlace != 0 || (colour != 2 && colour != 6)) return false;
      channels = colour == 2 ? 3 : 4;
    } else if (type == "IDAT") {
      idat.append(png, at + 8, n);
    }
    at += 12 + n;
  }
  if (channels == 0 || width <= 0 || height <= 0) return false;
  const size_t stride = size_t(width) * channels;
  // Each row is a filter byte followed by width × channels bytes (401 bytes for 100 RGBA pixels).
  // The inflated size must match exactly.
  std::vector<uint8_t> raw((stride + 1) * height);
  uLongf size = raw.size();
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) != Z_OK ||
      size != raw.size())
    return false;
  std::vector<uint8_t> prev(stride, 0), line(stride);
  rgb.assign(size_t(width) * height * 3, 0);
  for (int y = 0; y < height; ++y) {
    const uint8_t filter = raw[y * (stride + 1)];
    const uint8_t* in = &raw[y * (stride + 1) + 1];
    for (size_t x = 0; x < stride; ++x) {
      // a is the byte one pixel to the left, b the byte above, and c the byte above-left. The
      // first row uses a previous row of zeros, and the first pixel uses zero for a and c.
      const int a = x >= size_t(channels) ? line[x - channels] : 0, b = prev[x],
                c = x >= size_t(channels) ? prev[x - channels] : 0;
      int v = in[x];
      switch (filter) {
        case 1: v += a; break;
        case 2: v += b; break;
        case 3: v += (a + b) / 2; break;
        case 4: v += Paeth(a, b, c); break;
        default: break;
      }
      // The cast to uint8_t keeps the filter sum modulo 256. Filter 0 and any unknown filter leave
      // the bytes as read.
      line[x] = uint8_t(v);
    }
    for (int x = 0; x < width; ++x)
      for (int k = 0; k < 3; ++k) rgb[(size_t(y) * width + x) * 3 + k] = line[size_t(x) * channels + k];
    prev = line;
  }
  return true;
}

RgbImage ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string png(std::istreambuf_iterator<char>(in), {});
  RgbImage image;
  // A file that cannot be read or decoded yields an empty image rather than a partly filled one.
  if (!DecodePng(png, image.Width, image.Height, image.Rgb)) image = RgbImage{};
  return image;
}

}  // namespace lumvek::testing
