#pragma once
// Lengths in world units (1 unit = 0.1 µm) written as in a datasheet: 1.6_mm,
// 10_mil, 0.3_mm. The results are integers, rounded half to even, so they
// serve as widths and radii alike and convert exactly to float positions.
#include <cstdint>

namespace lumvek::lengths {

constexpr int32_t RoundedUnits(long double units) {
  auto whole = static_cast<int64_t>(units);  // towards zero
  if (units < 0 && static_cast<long double>(whole) != units) --whole;
  const long double rest = units - static_cast<long double>(whole);
  if (rest > 0.5L || (rest == 0.5L && whole % 2 != 0)) ++whole;
  return static_cast<int32_t>(whole);
}

constexpr int32_t operator""_mm(long double mm) { return RoundedUnits(mm * 10000); }
constexpr int32_t operator""_mm(unsigned long long mm) { return static_cast<int32_t>(mm * 10000); }
constexpr int32_t operator""_mil(long double mil) { return RoundedUnits(mil * 254); }
constexpr int32_t operator""_mil(unsigned long long mil) { return static_cast<int32_t>(mil * 254); }

static_assert(1.6_mm == 16000 && 10_mil == 2540 && 0.00005_mm == 0 && 0.00015_mm == 2 && 2.54_mm == 100_mil);

}  // namespace lumvek::lengths
