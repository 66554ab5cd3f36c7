#include "edit/rotationangle.h"

#include <cmath>

#include "model/numbertext.h"

namespace lumvek {

// Blanks are stripped before the trailing sign is removed, so blanks between the number and the
// sign still reach ParseTypedNumber.
std::optional<double> ParseRotationAngle(std::string_view typed) {
  constexpr std::string_view degreeSign = "\xC2\xB0";
  while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.remove_suffix(1);
  if (typed.ends_with(degreeSign)) typed.remove_suffix(degreeSign.size());
  const auto value = ParseTypedNumber(typed);
  // The range is checked before rounding: 360.0004 is refused although it would round to 360.
  if (!value || !std::isfinite(*value) || *value < -360 || *value > 360) return std::nullopt;
  return std::round(*value * 1000) / 1000;
}

std::string RotationAngleText(double degrees) { return GeneralText(degrees); }

}  // namespace lumvek
