#pragma once
// The user's own rotation angle: read from what was typed into the question,
// and shown in the question and the rotation menu.
#include <optional>
#include <string>
#include <string_view>

namespace lumvek {

// The angle in degrees, rounded to 1/1000°; a point or a comma separates the
// decimals and a trailing "°" is allowed. Nothing for text that is not a number
// or an angle outside −360..360.
std::optional<double> ParseRotationAngle(std::string_view typed);

// The angle as the question offers it ("22.5", "-90", "0.125").
std::string RotationAngleText(double degrees);

}  // namespace lumvek
