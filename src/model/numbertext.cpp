/*
 * Formats and parses decimal numbers with the locale-independent charconv functions; parsing first
 * reduces a typed number to a form that from_chars accepts.
 */
#include "model/numbertext.h"

#include <algorithm>
#include <charconv>

namespace lumvek {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string FixedText(double value, int decimals) {
  char buffer[400];  // %f of the largest double has 309 integer digits
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, std::clamp(decimals, 0, 17));
  return std::string(buffer, result.ptr);
}

std::string GeneralText(double value, int significantDigits) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                    std::clamp(significantDigits, 1, 17));
  return std::string(buffer, result.ptr);
}

std::optional<double> ParseTypedNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::string digits;
  bool anyDigit = false, separator = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      anyDigit = true;
      digits += c;
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
      // A comma becomes a point, the only separator from_chars knows; a second separator of either
      // kind ends parsing with nothing.
      digits += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The sign was taken off earlier, so digits never holds one, and values beyond the double range
  // report an error and give nothing. Example: " -3,5 " gives digits "3.5" and returns -3.5.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace lumvek
