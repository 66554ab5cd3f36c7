#include "edit/coordinatedisplay.h"

#include <cstdlib>

#include "model/rounding.h"

namespace lumvek {

namespace {

// A few units left of the zero point round to "-0.000 mm" at three decimals;
// a zero shows without its sign.
std::string WithoutNegativeZero(std::string text) {
  if (text.empty() || text[0] != '-') return text;
  for (size_t i = 1; i < text.size() && text[i] != ' '; ++i)
    if (text[i] >= '1' && text[i] <= '9') return text;
  return text.substr(1);
}

}  // namespace

CoordinateReadout CoordinateTexts(PointF point, PointI zero, bool mil) {
  const int64_t x = RoundHalfEven64(double(point.x) - zero.x);
  const int64_t y = std::llabs(RoundHalfEven64(double(point.y) - zero.y));
  return {WithoutNegativeZero(FormatLength(double(x), mil)), FormatLength(double(y), mil)};
}

}  // namespace lumvek
