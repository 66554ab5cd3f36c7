/*
 * Converts grid pitches between the eight-digit tags of the grid menus and hotkeys, millimetre
 * values and grid-button captions. DecodeGridTag and EncodeGridTag work on the same tag layout.
 * GridButtonCaption pads FormatGridValue's text, and SnapToGrid rounds coordinates to a pitch laid
 * through an origin.
 */
#include "edit/gridvalues.h"

#include <cmath>

#include "model/numbertext.h"
#include "model/rounding.h"
#include "model/utf8.h"

namespace lumvek {

namespace {

// A number in fixed notation with at most 6 significant digits, without
// trailing zeros or a trailing separator.
std::string SixDigits(double value) {
  const double magnitude = std::fabs(value);
  // Counts the significant digits left of the separator, and counts one for values below 1. So
  // 2.54 gives 1 and keeps five decimals, while 1234.5 gives 4 and keeps two.
  const int integerDigits = magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
  const int decimals = std::max(0, 6 - integerDigits);
  std::string text = FixedText(value, decimals);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

// Decimals in the shortest general text of the number (15 significant digits).
int GeneralDecimals(double value) {
  const std::string text = GeneralText(value, 15);
  const size_t dot = text.find('.');
  if (dot == std::string::npos || text.find('e') != std::string::npos) return 0;
  return int(text.size() - dot - 1);
}

}  // namespace

std::optional<double> DecodeGridTag(int32_t tag) {
  if (tag < 10000000 || tag > 99999999) return std::nullopt;
  const int unit = tag / 10000000;
  const int digits = tag / 10 % 1000000;
  const int point = tag % 10;
  if (unit < GridUnitMm || unit > GridUnitMil || point > 7) return std::nullopt;
  // The separator before digit M(point) leaves 7 − point decimals (7: after M6).
  double value = digits;
  // Worked through for 10002545: unit 1, digits 254 and point 5 give 254 / 10^2 = 2.54 mm. Point 0
  // keeps the digits as a whole number.
  if (point > 0) value /= std::pow(10.0, 7 - point);
  if (unit == GridUnitMicrometre) value /= 1000;
  if (unit == GridUnitMil) value *= 25.4 / 1000;
  return value;
}

std::optional<int32_t> EncodeGridTag(const std::string& typed, GridUnit unit) {
  std::string digits;
  int separator = 0;
  for (size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if ((c == '.' || c == ',') && separator == 0) {
      separator = int(i) + 1;
    } else {
      return std::nullopt;
    }
  }
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  const int padding = 6 - int(digits.size());
  // Adding the padding turns the separator's position in the typed text into its position among
  // the six padded digits. For "2.54" the separator is at 2 with 3 padding zeros, which gives
  // point 5 and tag 10002545.
  const int point = separator > 0 ? separator + padding : 0;
  return int32_t(unit) * 10000000 + std::stoi(digits) * 10 + point;
}

std::string FormatGridValue(double units, bool inMil) {
  const double mm = units / UnitsPerMm;
  if (inMil) return SixDigits(double(RoundHalfEven64(mm * 39.370078 * 1e5)) / 1e5) + " mil";
  // Sub-millimetre values with more than four decimals switch to micrometres. So 0.00254 mm shows
  // as 2.54 µm, while 0.635 mm stays in mm.
  if (GeneralDecimals(mm) > 4 && mm < 1) return SixDigits(mm * 1000) + " \xC2\xB5m";
  return SixDigits(mm) + " mm";
}

std::string GridButtonCaption(double units, bool inMil) {
  std::string text = FormatGridValue(units, inMil);
  const size_t width = inMil ? 11 : 9;
  size_t length = 0;
  // Counts code points, not bytes, so the multi-byte micro sign pads like one character.
  for (size_t pos = 0; pos < text.size(); ++length) NextCodePoint(text, pos);
  while (length < width) {
    text.insert(text.begin(), ' ');
    ++length;
  }
  return text;
}

double SnapToGrid(double c, double origin, double grid) {
  if (!(grid > 0)) return c;
  // Reduces the origin to its grid line nearest zero, so origin 250 with grid 100 gives 50. Then c
  // = 170 snaps to 150, and the tie c = 200 snaps to 250 by half-even rounding.
  const double o = origin - grid * std::trunc(origin / grid);
  return o + grid * double(RoundHalfEven64((c - o) / grid));
}

PointF SnapToGrid(PointF p, PointI origin, double grid) {
  return {static_cast<float>(SnapToGrid(p.x, origin.x, grid)), static_cast<float>(SnapToGrid(p.y, origin.y, grid))};
}

}  // namespace lumvek
