/*
 * Number rules for a spin box: converting millimetres to the shown unit and to world units,
 * formatting values, parsing typed text with an optional unit, and stepping by click or drag.
 * Every step ends in Finished, which clamps to the limits and then rounds to four decimals. Coarse
 * steps snap to multiples of five or ten steps.
 */
#include "edit/spineditrules.h"

#include <algorithm>
#include <charconv>

#include "geometry/units.h"
#include "model/numbertext.h"
#include "model/rounding.h"

namespace lumvek {

// Example: 1 mm is shown as about 39.37 mil.
double MmToDisplay(double mm, bool mil) { return mil ? mm * (1.0 / 0.0254) : mm; }
double DisplayToMm(double display, bool mil) { return mil ? display / 39.37 : display; }

int32_t MmToWorldUnits(double mm) { return RoundHalfEven(mm * UnitsPerMm); }
double WorldUnitsToMm(int32_t units) { return units / UnitsPerMm; }

std::string FormatSpinValue(double display, int decimals) {
  std::string text = FixedText(display, std::clamp(decimals, 0, 10));
  if (text == "-0" || text.starts_with("-0.")) {
    // A value that rounds to zero is shown without a sign.
    if (text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  }
  return text;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

}  // namespace

std::optional<double> ParseSpinText(std::string_view s, bool mil) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);

  // The number (sign, digits, one '.' or ','), then an optional unit.
  size_t end = 0;
  if (end < s.size() && (s[end] == '+' || s[end] == '-')) ++end;
  while (end < s.size() && ((s[end] >= '0' && s[end] <= '9') || s[end] == '.' || s[end] == ',')) ++end;
  // The number ends at the first character other than a sign, digit, point or comma; whether
  // several separators form a number is left to ParseTypedNumber.
  const auto number = ParseTypedNumber(s.substr(0, end));
  if (!number) return std::nullopt;
  const double value = *number;

  std::string_view rest = s.substr(end);
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  // Without a unit, the number is taken as already being in the shown unit.
  if (rest.empty()) return value;
  const std::string unit = Lowered(rest);
  double mm = 0;
  if (unit == "mm")
    mm = value;
  else if (unit == "mil")
    mm = value * 0.0254;
  else if (unit == "um" || unit == "\xC2\xB5m" || unit == "\xCE\xBCm")
    mm = value / 1000.0;  // µ as micro sign or Greek mu
  else
    return std::nullopt;
  // Example: "0.5 mm" shown in mil gives 0.5 / 0.0254 ≈ 19.69; "10 mil" shown in mm gives 0.254.
  return MmToDisplay(mm, mil);
}

bool UsesCoarseSteps(int decimals, double max, double step) {
  if (decimals == 0) return false;
  if (decimals == 1 && max < 100) return false;
  if (step >= 0.25) return false;
  return true;
}

int DragSteps(int dy) {
  if (dy > -8 && dy < 8) return 0;
  int k = dy / 8;  // truncates towards zero
  // Beyond one step the count is squared with its sign kept: dy 12 gives 1, dy 24 gives 3 and then
  // 9, and dy −16 gives −2 and then −4.
  if (k > 1 || k < -1) k *= (k < 0 ? -k : k);
  return k;
}

double ClampToLimits(double display, SpinLimits limits) {
  if (display > limits.max) display = limits.max;
  // Min is applied last, so it wins when min exceeds max.
  if (display < limits.min) display = limits.min;
  return display;
}

double RoundToFourDecimals(double display) { return double(RoundHalfEven64(display * 10000.0)) / 10000.0; }

namespace {

// value + steps × unit, landing on a multiple of unit.
double SnappedBy(double value, double steps, double unit) {
  if (unit <= 0) return value;
  // Example: value 1.23, one step, unit 0.5: 1.73 / 0.5 = 3.46 rounds to 3, giving 1.5, so a first
  // step from a value off the grid can be shorter than one unit.
  return double(RoundHalfEven64((value + steps * unit) / unit)) * unit;
}

double Finished(double display, SpinLimits limits) { return RoundToFourDecimals(ClampToLimits(display, limits)); }

}  // namespace

double ClickStepped(double display, bool up, double step, bool coarse, bool fine, SpinLimits limits) {
  const double sign = up ? 1.0 : -1.0;
  if (!coarse || fine) return Finished(display + sign * step, limits);
  // Coarse clicks move by one multiple of 5 × step, snapped; drags use 10 × step.
  return Finished(SnappedBy(display, sign, 5 * step), limits);
}

double DragStepped(double display, int k, double step, bool coarse, bool fine, SpinLimits limits) {
  if (!coarse || fine) return Finished(display + k * step, limits);
  return Finished(SnappedBy(display, k, 10 * step), limits);
}

double MilLimit(double mm) {
  const int64_t tenths = RoundHalfEven64(mm * 39.37 * 10);
  // Example: 1 mm is 393.7 tenths, rounded to 394, then 39 whole mil; −1 mm gives −39.
  return double(tenths / 10);  // integer division truncates towards zero
}

}  // namespace lumvek
