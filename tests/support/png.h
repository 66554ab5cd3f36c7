#pragma once
// Reading the PNG files that gerbv and our own render command write, so that a
// test can probe their pixels without a GUI library.
#include <cstdint>
#include <string>
#include <vector>

namespace lumvek::testing {

// An 8-bit RGB or RGBA, non-interlaced PNG as RGB (alpha dropped); false for
// anything else.
bool DecodePng(const std::string& png, int& width, int& height, std::vector<uint8_t>& rgb);

struct RgbImage {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Rgb;  // three bytes a pixel, rows from the top
  bool Valid() const { return Width > 0 && Height > 0; }
  // 0xBBGGRR, the layout of the colour codes of colour schemes.
  uint32_t At(int x, int y) const {
    const size_t at = (size_t(y) * Width + x) * 3;
    return uint32_t(Rgb[at]) | uint32_t(Rgb[at + 1]) << 8 | uint32_t(Rgb[at + 2]) << 16;
  }
};

// The picture in the file; an invalid image when it cannot be read or decoded.
RgbImage ReadPng(const std::string& path);

}  // namespace lumvek::testing
