#pragma once
// Grid values: the eight-digit grid tags of the grid menus and hotkeys, the
// text of a grid value in mm, µm or mil, and snapping to the grid.
//
// A grid tag U M1..M6 P is a decimal number: U the unit (1 mm, 2 µm, 3 mil),
// M1..M6 the digits of the value and P the position of the decimal separator
// (inserted before digit M(P); 0 for an integer). 10002545 is 2.54 mm.
#include <cstdint>
#include <optional>
#include <string>

#include "geometry/units.h"

namespace lumvek {

enum GridUnit : int { GridUnitMm = 1, GridUnitMicrometre = 2, GridUnitMil = 3 };

// The value of a tag in millimetres; nothing for a tag that is not eight
// digits with a known unit.
std::optional<double> DecodeGridTag(int32_t tag);

// The tag of a value as the user typed it ("0.635", "79,375", "10"): the unit
// digit, the digits left-padded with zeros to six, then the separator's
// 1-based position in the typed text plus the number of padding zeros (0
// without a separator). Nothing for text that is not a plain decimal number
// of at most six digits.
std::optional<int32_t> EncodeGridTag(const std::string& typed, GridUnit unit);

// The text of a grid value for the grid button and menus: mm, or µm when the
// millimetre value is below 1 and needs more than 4 decimals; in mil mode mil
// rounded to 5 decimals. At most 6 significant digits, no trailing zeros.
std::string FormatGridValue(double units, bool inMil);

// The grid button caption: the value left-padded with blanks to more than 8
// characters (mm) or 10 characters (mil).
std::string GridButtonCaption(double units, bool inMil);

// c snapped to the grid of pitch `grid` laid through `origin` (one axis).
double SnapToGrid(double c, double origin, double grid);
PointF SnapToGrid(PointF p, PointI origin, double grid);

}  // namespace lumvek
