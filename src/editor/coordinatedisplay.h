#pragma once
// The texts of the status bar's cursor coordinates (L_XPos, L_YPos).
#include <string>

#include "geometry/units.h"

namespace lumvek {

struct TCoordinateTexts {
  std::string X, Y;
  bool operator==(const TCoordinateTexts&) const = default;
};

// Coordinates measured from the board's zero point, each as a length in the
// current unit: X = round(x − zero x), Y = |round(y − zero y)|. The board lies
// below its top edge (y ≤ 0) and the zero point is usually its lower left
// corner, so showing the magnitude keeps Y positive across the whole board.
TCoordinateTexts CoordinateTexts(TPointF point, TPointI zero, bool mil);

}  // namespace lumvek
