#pragma once
// Every float that becomes an integer goes through RoundHalfEven: halves go to
// the even neighbour, as the document, exchange and manufacturing formats expect.
#include <cmath>
#include <cstdint>
#include <limits>

namespace lumvek {

// Nearest integer, halves to even; NaN gives 0 and values beyond the int32 range
// are clamped, so damaged input can never cause an undefined conversion.
inline int32_t RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  // Default rounding mode: to nearest, ties to even. rint rounds as nearbyint
  // does (it may also raise the inexact flag, which nothing here reads) and,
  // unlike nearbyint, is inlined by the compiler: renderers round per pixel.
  const double r = std::rint(value);
  if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

inline int64_t RoundHalfEven64(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::rint(value);
  if (r >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (r <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

// Clamps a wide integer into the int32 range.
inline int32_t ClampToInt32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace lumvek
