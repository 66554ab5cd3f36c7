/*
 * Runs the gerbv program through the shell to check files the program writes. It collects gerbv's
 * error output plus an open-contour check, the drill holes gerbv writes back out, and a PNG
 * rendering decoded to RGB for queries by pixel. Each call writes to fixed file names in the test
 * temporary folder, so calls running in parallel would share those files.
 */
#include "support/gerbv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/fixtures.h"
#include "support/gerbercontours.h"
#include "support/png.h"

namespace lumvek::testing {

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// command -v succeeds only when gerbv is found on the search path.
bool GerbvAvailable() { return std::system("command -v gerbv >/dev/null 2>&1") == 0; }

std::string GerbvComplaints(const std::string& file) {
  const std::string png = TempPath("complaints.png"), err = TempPath("complaints.txt");
  const std::string command =
      "gerbv -x png -D 100 -o '" + png + "' '" + file + "' >/dev/null 2>'" + err + "'";
  const int status = std::system(command.c_str());
  std::string messages = Slurp(err);
  if (status != 0) messages += "gerbv exited with status " + std::to_string(status) + "\n";
  // gerbv closes an open region contour without a word; stricter readers do not.
  messages += OpenContours(Slurp(file));
  std::remove(png.c_str());
  std::remove(err.c_str());
  return messages;
}

std::vector<HoleMm> GerbvDrillHoles(const std::string& file) {
  const std::string out = TempPath("gerbv-holes.drl");
  // Removing any earlier output first keeps a failed run from reading an older file.
  std::remove(out.c_str());
  const std::string command = "gerbv -x drill -o '" + out + "' '" + file + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  const std::string text = Slurp(out);
  std::remove(out.c_str());
  // Only an export that declares INCH is read; it is converted at 25.4 mm per inch.
  if (text.find("\nINCH") == std::string::npos) return {};
  return HolesOfDrillLines(text, 25.4);
}

Rendering::Rendering(const std::string& file, double widthMm, double heightMm, int dotsPerInch) {
  const std::string png = TempPath("rendering.png");
  char window[64];
  // gerbv takes the window size in inches: 20 × 10 mm gives 0.7874x0.3937.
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
  // Image rows run top down while Gerber y grows upward, so y is flipped. At 600 dpi a point 1 mm
  // up has floor(23.62) = 23 and lands in row height − 1 − 23.
  const int x = int(std::floor(xMm / 25.4 * dpi_)), y = height_ - 1 - int(std::floor(yMm / 25.4 * dpi_));
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  const size_t at = (size_t(y) * width_ + x) * 3;
  // Any non-zero channel counts as ink.
  return rgb_[at] || rgb_[at + 1] || rgb_[at + 2];
}

size_t Rendering::InkedPixels() const {
  size_t n = 0;
  for (size_t i = 0; i < rgb_.size(); i += 3) n += (rgb_[i] || rgb_[i + 1] || rgb_[i + 2]) ? 1 : 0;
  return n;
}

}  // namespace lumvek::testing
