#pragma once
// The text level of an Excellon drill file: its cleaned lines, its tool
// definitions, its coordinate numbers, and what can be guessed about its
// format (unit, zero suppression) before it is read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "import/excellonsettings.h"

namespace lumvek {

// A line of the file with the blanks and control characters around it
// removed, and its number in the file (from 1). Lines end at CR, LF or CR LF.
struct ExcellonLine {
  std::string_view Text;
  size_t Number = 0;
};

// The lines that say something: empty lines and ";" comment lines are left
// out. Letters keep their case. The views point into `bytes`.
std::vector<ExcellonLine> CleanExcellonLines(std::string_view bytes);

// Tool numbers the reader holds; a definition or selection of another number
// is ignored with a warning.
constexpr int64_t kFirstExcellonTool = 1;
constexpr int64_t kLastExcellonTool = 999;

// A tool definition "T<number>C<diameter>" (feeds and speeds after the
// diameter are not read). The diameter is in units, at least 5.
struct ExcellonToolDefinition {
  int64_t Number = 0;  // saturates at a large value for absurd digit strings
  int32_t Diameter = 0;
  size_t Line = 0;
};

// What a line starting with "T" and containing "C" defines: the number is the
// character after "T" and the digits right after it, the diameter the
// character after the first "C" and the digits and points right after it, read
// as a decimal number in the unit. Nothing when either text is not a number or
// the diameter is not finite.
std::optional<ExcellonToolDefinition> ReadToolDefinition(const ExcellonLine& line, bool inch);

// Every readable tool definition of the file, in file order.
std::vector<ExcellonToolDefinition> ExcellonToolDefinitions(std::string_view bytes, bool inch);

// A tool number from `start`: the character there and the digits right after
// it. Nothing when they are not all digits (or there are none).
std::optional<int64_t> ReadToolNumber(std::string_view text, size_t start);

// A coordinate from `start` in file units (before the unit factor): the digits,
// signs (and in decimal mode "." and ",") from there on, read by the
// suppression mode and the digit counts. Nothing when the text is not a number
// (a sign inside, an empty decimal number, two separators).
std::optional<double> ReadExcellonCoordinate(std::string_view text, size_t start, const ExcellonSettings& settings);

// At least one readable tool definition.
bool IsExcellonFile(std::string_view bytes);

// False when a line says "METRIC" or "M71", else true.
bool ExcellonUsesInch(std::string_view bytes);

// The zero suppression seen in the coordinate lines ("X...Y..."). Undecided
// files answer None with Decided false; the dialog then says
// UndecidedSuppressionMessage() unless it detects silently.
struct ZeroSuppressionGuess {
  ZeroSuppression Mode = ZeroSuppression::None;
  bool Decided = true;
};
ZeroSuppressionGuess DetectZeroSuppression(std::string_view bytes);

}  // namespace lumvek
