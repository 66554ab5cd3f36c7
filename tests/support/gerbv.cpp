#include "support/gerbv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <zlib.h>

#include "support/fixtures.h"

namespace lumvek::testing {

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

uint32_t BigEndian(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
         uint32_t(uint8_t(s[at + 3]));
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// The 8-bit RGB or RGBA, non-interlaced PNG that gerbv (cairo) writes, as RGB.
bool DecodePng(const std::string& png, int& width, int& height, std::vector<uint8_t>& rgb) {
  if (png.size() < 8 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
  std::string idat;
  int channels = 0;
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
      line[x] = uint8_t(v);
    }
    for (int x = 0; x < width; ++x)
      for (int k = 0; k < 3; ++k) rgb[(size_t(y) * width + x) * 3 + k] = line[size_t(x) * channels + k];
    prev = line;
  }
  return true;
}

}  // namespace

bool GerbvAvailable() { return std::system("command -v gerbv >/dev/null 2>&1") == 0; }

std::string GerbvComplaints(const std::string& file) {
  const std::string png = TempPath("complaints.png"), err = TempPath("complaints.txt");
  const std::string command =
      "gerbv -x png -D 100 -o '" + png + "' '" + file + "' >/dev/null 2>'" + err + "'";
  const int status = std::system(command.c_str());
  std::string messages = Slurp(err);
  if (status != 0) messages += "gerbv exited with status " + std::to_string(status) + "\n";
  std::remove(png.c_str());
  std::remove(err.c_str());
  return messages;
}

Rendering::Rendering(const std::string& file, double widthMm, double heightMm, int dotsPerInch) {
  const std::string png = TempPath("rendering.png");
  char window[64];
  std::snprintf(window, sizeof window, "%.4fx%.4f", widthMm / 25.4, heightMm / 25.4);
  const std::string command = "gerbv -x png -B 0 -O 0x0 -W " + std::string(window) + " -D " +
                              std::to_string(dotsPerInch) + " -o '" + png + "' '" + file + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return;
  int w = 0, h = 0;
  if (!DecodePng(Slurp(png), w, h, rgb_)) return;
  std::remove(png.c_str());
  width_ = w;
  height_ = h;
  dpi_ = dotsPerInch;
}

bool Rendering::Inked(double xMm, double yMm) const {
  if (!Valid()) return false;
  const int x = int(std::floor(xMm / 25.4 * dpi_)), y = height_ - 1 - int(std::floor(yMm / 25.4 * dpi_));
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  const size_t at = (size_t(y) * width_ + x) * 3;
  return rgb_[at] || rgb_[at + 1] || rgb_[at + 2];
}

size_t Rendering::InkedPixels() const {
  size_t n = 0;
  for (size_t i = 0; i < rgb_.size(); i += 3) n += (rgb_[i] || rgb_[i + 1] || rgb_[i + 2]) ? 1 : 0;
  return n;
}

}  // namespace lumvek::testing
