#pragma once
// Hole positions as a drill file reader reports them, for comparing what
// different readers make of the same holes.
#include <string>
#include <vector>

namespace lumvek::testing {

// A hole's centre in mm, in the file's coordinates.
struct HoleMm {
  double X = 0, Y = 0;
};

// The holes of a drill file read by a reader that does not name its units, as
// "X… Y…" lines counted in 1/10000 of `unitMm` (gerbv's drill export).
std::vector<HoleMm> HolesOfDrillLines(const std::string& text, double unitMm);

// Empty when `actual` holds the holes of `expected`, in the same order, each
// within `toleranceMm` on both axes; else the first differences, readable.
std::string HoleDifferences(const std::vector<HoleMm>& expected, const std::vector<HoleMm>& actual, double toleranceMm);

}  // namespace lumvek::testing
