#pragma once
// The texts of the status bar's cursor coordinates (XLabel, YLabel).
#include <string>

#include "geometry/units.h"

namespace lumvek {

struct CoordinateReadout {
  std::string X, Y;
  bool operator==(const CoordinateReadout&) const = default;
};

// Coordinates measured from the board's zero point, each as a length in the
// current unit: X = round(x − zero x), Y = |round(y − zero y)|. The board lies
// below its top edge (y ≤ 0) and the zero point is usually its lower left
// corner, so showing the magnitude keeps Y positive across the whole board.
CoordinateReadout CoordinateTexts(PointF point, PointI zero, bool mil);

}  // namespace lumvek
