#pragma once
// The texts of the coordinate display L_XPos / L_YPos.
#include <string>

#include "geometry/units.h"

namespace lumvek {

struct TCoordinateTexts { std::string X, Y; };
// X = round(x − zero x), Y = |round(y − zero y)|, each as a length in the current unit.
TCoordinateTexts CoordinateTexts(TPointF point, TPointI zero, bool mil);

}  // namespace lumvek
