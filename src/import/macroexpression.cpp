/*
 * Evaluates a Gerber aperture-macro expression by recursive descent. EvaluateMacroExpression
 * builds a reader over the text, the parameters and the limits, and calls Read. Read calls Sum,
 * which calls Product, which calls Operand; Operand recurses into Sum for parentheses and into
 * itself for leading signs. Every level advances one shared cursor and stops looping once a
 * problem is recorded. Read then rejects leftover text and non-finite values, and returns either
 * the value or the problem with value 0.
 */
#include "import/macroexpression.h"

#include <cctype>
#include <cmath>
#include <string>

namespace lumvek {

namespace {

// A recursive-descent reader over the expression's characters; spaces are
// skipped. The first problem met is kept and ends the reading.
class ExpressionReader {
 public:
  ExpressionReader(std::string_view text, std::span<const double> parameters, const MacroExpressionLimits& limits)
      : text_(text), parameters_(parameters), limits_(limits) {}

  MacroExpressionValue Read() {
    MacroExpressionValue result;
    // The length is checked before any parsing, so an overlong text is never scanned.
    if (text_.size() > limits_.Length) {
      result.Problem = "the expression is longer than " + std::to_string(limits_.Length) + " characters";
      return result;
    }
    double value = Sum(0);
    SkipSpaces();
    // Sum stops at the first character it cannot use. In "2)" the cursor is at index 1, so the
    // message names character 2.
    if (problem_.empty() && at_ < text_.size())
      problem_ = std::string("unexpected \"") + text_[at_] + "\" at character " + std::to_string(at_ + 1);
    // Repeated products of large numbers can overflow to infinity; that is reported here rather
    // than returned.
    if (problem_.empty() && !std::isfinite(value)) problem_ = "the value is not finite";
    if (!problem_.empty()) {
      result.Problem = problem_;
      return result;
    }
    result.Value = value;
    return result;
  }

 private:
  // sum := product { ("+" | "-") product }
  double Sum(int depth) {
    double value = Product(depth);
    // Once a problem is recorded the loop ends, and Read discards the partial value.
    while (problem_.empty()) {
      const char c = Peek();
      if (c != '+' && c != '-') break;
      ++at_;
      const double right = Product(depth);
      value = c == '+' ? value + right : value - right;
    }
    return value;
  }

  // product := operand { ("X" | "x" | "/") operand }
  double Product(int depth) {
    double value = Operand(depth);
    while (problem_.empty()) {
      const char c = Peek();
      if (c != 'X' && c != 'x' && c != '/') break;
      ++at_;
      const double right = Operand(depth);
      if (c == '/')
        value = right == 0 ? 0 : value / right;
      else
        value *= right;
    }
    return value;
  }

  // operand := ("+" | "-") operand | "(" sum ")" | "$" digits | number | nothing (0)
  double Operand(int depth) {
    // Parentheses and leading signs both deepen the level. With the default limit of 32, the 33rd
    // nested operand fails.
    if (depth >= limits_.Depth) {
      Fail("the expression is nested deeper than " + std::to_string(limits_.Depth) + " levels");
      return 0;
    }
    const char c = Peek();
    if (c == '+' || c == '-') {
      ++at_;
      const double value = Operand(depth + 1);
      return c == '-' ? -value : value;
    }
    if (c == '(') {
      ++at_;
      const double value = Sum(depth + 1);
      if (problem_.empty()) {
        if (Peek() != ')') {
          Fail("a \")\" is missing");
          return 0;
        }
        ++at_;
      }
      return value;
    }
    if (c == '$') {
      ++at_;
      const std::string digits = Run([](char d) { return std::isdigit(static_cast<unsigned char>(d)) != 0; });
      if (digits.empty()) {
        Fail("\"$\" without a parameter number");
        return 0;
      }
      // Taking 0 for more than two digits keeps long digit strings away from stoi. "$123" then
      // fails the range check, while "$05" reads as parameter 5.
      const int number = digits.size() > 2 ? 0 : std::stoi(digits);
      if (number < 1 || number > MacroParameterCount) {
        Fail("parameter $" + digits + " is outside $1..$" + std::to_string(MacroParameterCount));
        return 0;
      }
      // A parameter the caller did not supply, such as $3 with two values given, reads as 0.
      return size_t(number) <= parameters_.size() ? parameters_[size_t(number) - 1] : 0.0;
    }
    const std::string number = Run([](char d) { return std::isdigit(static_cast<unsigned char>(d)) != 0 || d == '.'; });
    // Returning 0 without a problem makes "2+" evaluate to 2 and an empty text to 0.
    if (number.empty()) return 0;  // a missing operand
    if (int(number.size()) > limits_.Digits) {
      Fail("a number has more than " + std::to_string(limits_.Digits) + " digits");
      return 0;
    }
    // find and rfind differ only when two or more points are present. "1.2.3" fails and "." alone
    // fails, but "5." and ".5" pass.
    if (number.find('.') != number.rfind('.') || number == ".") {
      Fail("\"" + number + "\" is not a number");
      return 0;
    }
    return ReadNumber(number);
  }

  // Digits with at most one point, read without the C library's locale.
  static double ReadNumber(const std::string& text) {
    // Digits before the point build the whole part and later digits add shrinking tenths. For
    // example, "12.5" gives 12 + 0.5.
    double whole = 0, fraction = 0, scale = 1;
    bool afterPoint = false;
    for (char d : text) {
      if (d == '.') {
        afterPoint = true;
        continue;
      }
      if (afterPoint) {
        scale /= 10;
        fraction += (d - '0') * scale;
      } else {
        whole = whole * 10 + (d - '0');
      }
    }
    return whole + fraction;
  }

  template <typename Accept>
  std::string Run(Accept accept) {
    // Spaces are skipped again here, so "$ 3" still reads parameter 3. In "1 2" the run stops at
    // the space, which leaves "2" as unexpected text.
    SkipSpaces();
    const size_t start = at_;
    while (at_ < text_.size() && accept(text_[at_])) ++at_;
    return std::string(text_.substr(start, at_ - start));
  }

  char Peek() {
    SkipSpaces();
    return at_ < text_.size() ? text_[at_] : '\0';
  }
  void SkipSpaces() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }
  void Fail(std::string problem) {
    // Only the first problem is kept; later failures while unwinding do not overwrite it.
    if (problem_.empty()) problem_ = std::move(problem);
  }

  std::string_view text_;
  std::span<const double> parameters_;
  const MacroExpressionLimits& limits_;
  size_t at_ = 0;
  std::string problem_;
};

}  // namespace

MacroExpressionValue EvaluateMacroExpression(std::string_view text, std::span<const double> parameters,
                                             const MacroExpressionLimits& limits) {
  return ExpressionReader(text, parameters, limits).Read();
}

}  // namespace lumvek
