#pragma once
// The arithmetic of Gerber aperture macros: a modifier such as "$1X2+0.1" or
// "1.8+1X0+0.1" evaluated with the aperture's parameters. "X" (or "x")
// multiplies and "/" divides before "+" and "-" add and subtract; parentheses
// group; "+" and "-" also stand before an operand. "$n" is the aperture's
// parameter n (1..10): one the aperture does not give is 0, and a number
// outside 1..10 reads as 0 with a problem noted. A division by 0 gives 0, and
// a missing operand (as in "2+") reads as 0.
//
// Bounded for hostile files: the text, the nesting of parentheses and signs,
// and the digits of a number are limited; beyond a limit, or where the text
// is no expression, the value is 0 and the result names the problem.
#include <span>
#include <string>
#include <string_view>

namespace lumvek {

struct MacroExpressionLimits {
  size_t Length = 1000;  // characters of an expression
  int Depth = 32;        // nested parentheses and leading signs
  int Digits = 20;       // digits and points of one number
};

constexpr int MacroParameterCount = 10;  // $1 .. $10

struct MacroExpressionValue {
  double Value = 0;
  std::string Problem;  // empty when the expression was read as a whole
};

MacroExpressionValue EvaluateMacroExpression(std::string_view text, std::span<const double> parameters,
                                             const MacroExpressionLimits& limits = {});

}  // namespace lumvek
