#pragma once
// gerbv, a real Gerber and Excellon reader, as a test oracle: whether it reads
// a file without complaint, and what it draws where.
#include <cstdint>
#include <string>
#include <vector>

#include "support/drillholes.h"

namespace lumvek::testing {

bool GerbvAvailable();

// What gerbv prints on standard error while it reads and renders the file
// (empty when it had nothing to complain about). gerbv exits with 0 even for
// garbage, so its messages are the verdict. Added to them: every region
// contour that does not end where it began (OpenContours), which gerbv
// accepts silently.
std::string GerbvComplaints(const std::string& file);

// Where gerbv puts the holes of a drill file, in mm, in the order of the file:
// gerbv writes them out again in its own units (inch, 1/10000 inch per digit
// step). Empty when gerbv failed or wrote something else.
std::vector<HoleMm> GerbvDrillHoles(const std::string& file);

// A picture of one file rendered by gerbv with its lower-left corner at
// Gerber (0, 0).
class Rendering {
 public:
  // widthMm × heightMm from Gerber (0, 0) at dotsPerInch; an empty picture
  // when gerbv or the decoding failed.
  Rendering(const std::string& file, double widthMm, double heightMm, int dotsPerInch = 600);
  bool Valid() const { return width_ > 0; }
  // Whether something is drawn at the Gerber point (in mm).
  bool Inked(double xMm, double yMm) const;
  // Drawn pixels, for a rough measure of area.
  size_t InkedPixels() const;

 private:
  int width_ = 0, height_ = 0, dpi_ = 0;
  std::vector<uint8_t> rgb_;
};

}  // namespace lumvek::testing
