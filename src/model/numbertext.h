#pragma once
// Numbers as text, the same under every locale: the decimal separator written
// is always a point, and typed numbers may use a point or a comma. Built on
// std::to_chars/std::from_chars, which never consult LC_NUMERIC (printf,
// strtod and std::stod do, and the window system sets it to the user's locale).
#include <optional>
#include <string>
#include <string_view>

namespace lumvek {

// printf's "%.*f": `decimals` digits after the point (0..17).
std::string FixedText(double value, int decimals);
// printf's "%.*g": at most `significantDigits` significant digits (1..17),
// trailing zeros dropped, scientific notation for very large or small values.
std::string GeneralText(double value, int significantDigits = 6);

// A number as a user types it: blanks around it, an optional sign, digits with
// at most one decimal separator ('.' or ','), at least one digit. Anything
// else (letters, exponents, a second separator) gives nothing.
std::optional<double> ParseTypedNumber(std::string_view text);

}  // namespace lumvek
