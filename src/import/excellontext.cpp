/*
 * Reads the text of an Excellon drill file. CleanExcellonLines splits the bytes into trimmed
 * lines, numbered as in the file, and drops empty and ';' lines; the other readers work on those
 * lines. Tool numbers and definitions are read as T<n> and T<n>C<diameter>, and coordinates by the
 * digit counts and zero-suppression mode of ExcellonSettings. The remaining functions guess from
 * the text whether a file is Excellon, whether it uses inch and how zeros are suppressed. Text
 * that cannot be read yields an empty optional rather than an exception.
 */
#include "import/excellontext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "model/rounding.h"

namespace lumvek {

namespace {

// Above every tool number the reader holds, small enough never to overflow.
constexpr int64_t kToolNumberCeiling = int64_t(1) << 40;
// The decimals of a coordinate read by count (none and trailing zeros).
constexpr size_t kMostCountedDecimals = 10;
// Diameters that round below this are raised to it, so a C0 tool still gives a hole radius of 2
// (2.5 rounds half to even). The reader takes a radius of 0 or less as no tool selected.
constexpr int32_t kSmallestToolDiameter = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Covers bytes up to the space, with tab, CR and NUL included; the unsigned cast keeps bytes of
// 0x80 and above from counting.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlankOrControl(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlankOrControl(s.back())) s.remove_suffix(1);
  return s;
}

// The value of a digit string; very long strings become infinite.
double DigitsValue(std::string_view digits) {
  double value = 0;
  // Callers pass digits only: "0125" gives 125.
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// digits "." digits with at most one point and at least one digit; nothing
// otherwise. Beyond the range of double: infinity (or 0 for tiny values).
std::optional<double> DecimalValue(std::string_view text) {
  size_t points = 0, digits = 0;
  bool nonZeroBeforePoint = false;
  for (char c : text) {
    if (c == '.') {
      ++points;
    } else if (IsDigit(c)) {
      ++digits;
      // Tells overflow from underflow below: an out-of-range value with a non-zero digit before
      // the point is huge, otherwise it is tiny.
      if (points == 0 && c != '0') nonZeroBeforePoint = true;
    } else {
      return std::nullopt;
    }
  }
  if (points > 1 || digits == 0) return std::nullopt;
  std::string normal(text);
  // A bare leading or trailing point gets a 0, so ".5" is read as "0.5" and "5." as "5.0".
  if (normal.front() == '.') normal.insert(normal.begin(), '0');
  if (normal.back() == '.') normal += '0';
  double value = 0;
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (error == std::errc::result_out_of_range)
    return nonZeroBeforePoint ? std::numeric_limits<double>::infinity() : 0.0;
  if (error != std::errc() || end != normal.data() + normal.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<ExcellonLine> CleanExcellonLines(std::string_view bytes) {
  std::vector<ExcellonLine> lines;
  size_t number = 1, begin = 0;
  auto take = [&](size_t end) {
    const std::string_view text = Trimmed(bytes.substr(begin, end - begin));
    if (!text.empty() && text.front() != ';') lines.push_back({text, number});
    ++number;
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    take(i);
    // A CR followed by LF ends one line, not two; a lone CR or a lone LF each end one.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    begin = i + 1;
  }
  // A last line without a line end is still taken.
  if (begin < bytes.size()) take(bytes.size());
  return lines;
}

std::optional<int64_t> ReadToolNumber(std::string_view text, size_t start) {
  if (start >= text.size() || !IsDigit(text[start])) return std::nullopt;
  int64_t number = 0;
  for (size_t i = start; i < text.size() && IsDigit(text[i]); ++i)
    number = std::min(kToolNumberCeiling, number * 10 + (text[i] - '0'));
  return number;
}

std::optional<ExcellonToolDefinition> ReadToolDefinition(const ExcellonLine& line, bool inch) {
  const std::string_view text = line.Text;
  const size_t c = text.find('C');
  if (text.empty() || text.front() != 'T' || c == std::string_view::npos) return std::nullopt;
  const auto number = ReadToolNumber(text, 1);
  if (!number || c + 1 >= text.size()) return std::nullopt;
  // The character after C is always part of the diameter text, followed by digits and points up to
  // the first other character: "T1C0.8F200" reads "0.8". A non-digit after C fails in
  // DecimalValue.
  size_t end = c + 2;
  while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) ++end;
  const auto diameter = DecimalValue(text.substr(c + 1, end - c - 1));
  if (!diameter) return std::nullopt;
  // Inch C0.0315 gives 8001 units; metric C0.8 gives 8000.
  const double units = *diameter * (inch ? 254000.0 : 10000.0);
  return ExcellonToolDefinition{*number, std::max(kSmallestToolDiameter, RoundHalfEven(units)), line.Number};
}

std::vector<ExcellonToolDefinition> ExcellonToolDefinitions(std::string_view bytes, bool inch) {
  std::vector<ExcellonToolDefinition> tools;
  for (const auto& line : CleanExcellonLines(bytes))
    if (auto tool = ReadToolDefinition(line, inch)) tools.push_back(*tool);
  return tools;
}

std::optional<double> ReadExcellonCoordinate(std::string_view text, size_t start, const ExcellonSettings& settings) {
  const bool decimal = settings.Suppression == ZeroSuppression::Decimal;
  std::string number;
  for (size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    // Digits and signs are collected, plus separators in decimal mode, up to the first other
    // character. From "X0125Y0340" at 1, only "0125" is taken.
    if (IsDigit(c) || c == '+' || c == '-') {
      number += c;
    } else if (decimal && (c == '.' || c == ',')) {
      number += c == ',' ? '.' : c;
    } else {
      break;
    }
  }
  bool negative = false;
  // One leading plus, then one leading minus, may be dropped; any sign left over makes the text
  // unreadable.
  if (!number.empty() && number.front() == '+') number.erase(0, 1);
  if (!number.empty() && number.front() == '-') {
    number.erase(0, 1);
    negative = true;
  }
  if (number.find_first_of("+-") != std::string::npos) return std::nullopt;

  const size_t integerDigits = size_t(std::clamp(settings.IntegerDigits, 0, 9));
  const size_t decimalDigits = size_t(std::clamp(settings.DecimalDigits, 0, 9));
  double value = 0;
  switch (settings.Suppression) {
    case ZeroSuppression::None:
    case ZeroSuppression::Trailing: {
      // Integer digits come first, padded with zeros on the right. With 2 integer digits, "0125"
      // is 01 + 25/100 = 1.25, and "5" reads as 50. At most 10 decimals are used, and an empty
      // number gives 0.
      if (number.size() < integerDigits) number.append(integerDigits - number.size(), '0');
      const std::string_view all(number);
      const std::string_view decimals = all.substr(integerDigits, kMostCountedDecimals);
      value = DigitsValue(all.substr(0, integerDigits)) + DigitsValue(decimals) / std::pow(10.0, decimals.size());
      break;
    }
    case ZeroSuppression::Leading: {
      // Decimals are counted from the right, and short numbers are padded on the left. With 2 and
      // 4 digits, "125" becomes "000125", that is 0.0125, while "12345" is 1.2345.
      if (number.size() < decimalDigits) number.insert(0, integerDigits + decimalDigits - number.size(), '0');
      const std::string_view all(number);
      const size_t split = all.size() - decimalDigits;
      value = DigitsValue(all.substr(0, split)) + DigitsValue(all.substr(split)) / std::pow(10.0, decimalDigits);
      break;
    }
    case ZeroSuppression::Decimal: {
      // An empty number, or one without digits, returns nothing here.
      const auto read = DecimalValue(number);
      if (!read) return std::nullopt;
      value = *read;
      break;
    }
  }
  return negative ? -value : value;
}

// The inch flag only scales diameters, not whether a definition is read, so either unit serves
// this test.
bool IsExcellonFile(std::string_view bytes) { return !ExcellonToolDefinitions(bytes, true).empty(); }

bool ExcellonUsesInch(std::string_view bytes) {
  // A METRIC or M71 anywhere in any kept line means millimetres; without one, the file counts as
  // inch.
  for (const auto& line : CleanExcellonLines(bytes))
    if (line.Text.find("METRIC") != std::string_view::npos || line.Text.find("M71") != std::string_view::npos)
      return false;
  return true;
}

ZeroSuppressionGuess DetectZeroSuppression(std::string_view bytes) {
  bool lengthDiffers = false, startsWithZero = false, endsWithZero = false, separator = false;
  std::optional<size_t> reference;
  auto observe = [&](std::string_view text) {
    text = Trimmed(text);
    // A leading non-digit such as a sign is skipped, and the first coordinate seen sets the
    // reference length.
    if (!text.empty() && !IsDigit(text.front())) text.remove_prefix(1);
    if (!reference) reference = text.size();
    if (text.size() != *reference) lengthDiffers = true;
    if (!text.empty() && text.front() == '0') startsWithZero = true;
    if (!text.empty() && text.back() == '0') endsWithZero = true;
    if (text.find_first_of(".,") != std::string_view::npos) separator = true;
  };
  for (const auto& line : CleanExcellonLines(bytes)) {
    const size_t y = line.Text.find('Y');
    // Only lines that start with X and also hold a Y are observed.
    if (line.Text.front() != 'X' || y == std::string_view::npos) continue;
    observe(line.Text.substr(1, y - 1));
    observe(line.Text.substr(y + 1));
  }
  // The order decides. A separator anywhere means decimal, and equal lengths mean nothing is
  // suppressed. Zeros at the end but never at the start mean leading suppression (X12500Y3400),
  // and the reverse means trailing. Anything else is undecided and returned with false.
  if (separator) return {ZeroSuppression::Decimal, true};
  if (!lengthDiffers) return {ZeroSuppression::None, true};
  if (!startsWithZero && endsWithZero) return {ZeroSuppression::Leading, true};
  if (!endsWithZero && startsWithZero) return {ZeroSuppression::Trailing, true};
  return {ZeroSuppression::None, false};
}

}  // namespace lumvek
