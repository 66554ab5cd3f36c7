#include "import/macroexpression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumvek {
namespace {

TEST(MacroExpression, Values) {
  const std::vector<double> parameters{0.5, 3, -2};
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"$1X2+0.1", 1.1},     // the common form
      {"1.8+1X0+0.1", 1.9},  // operators without a parameter, products first
      {"0.1+$1X2", 1.1},     // precedence whatever the order
      {"2+3x4", 14},         // lower-case x multiplies too
      {"(2+3)X4", 20},       // parentheses group
      {"((($2)))", 3},       //
      {"$2/$1", 6},          //
      {"1/0", 0},            // a division by 0 gives 0
      {"$2/($1-0.5)+1", 1},  //
      {"-0.5", -0.5},        // a leading sign
      {"-$3X-1", -2},        // signs before operands: (−(−2)) × (−1)
      {"--1", 1},            //
      {"2+", 2},             // a missing operand is 0
      {"", 0},               //
      {"$4", 0},             // a parameter the aperture does not give
      {"$10X5", 0},          //
      {" 1 + 2 X 3 ", 7},    // spaces
      {"12345678901234567.5", 12345678901234567.5},
      {".25", 0.25},
  };
  for (const auto& c : cases) {
    const MacroExpressionValue v = EvaluateMacroExpression(c.text, parameters);
    EXPECT_TRUE(v.Problem.empty()) << c.text << ": " << v.Problem;
    EXPECT_NEAR(v.Value, c.value, 1e-9 * std::max(1.0, std::abs(c.value))) << c.text;
  }
}

// What is no expression, or goes beyond a limit, is 0 with a problem named.
TEST(MacroExpression, ProblemsGiveZero) {
  const std::vector<double> parameters{1, 2};
  const std::string longText(1001, '1');
  const std::string nested = std::string(40, '(') + "1" + std::string(40, ')');
  const std::string signs = std::string(40, '-') + "1";
  const std::string within = std::string(30, '(') + "7" + std::string(30, ')');
  const struct {
    std::string text;
    const char* problem;  // a part of the problem's text
  } cases[] = {
      {"$0", "outside"},
      {"$11", "outside"},
      {"$99999999999", "outside"},
      {"$", "without a parameter"},
      {"1.2.3", "not a number"},
      {".", "not a number"},
      {std::string(21, '9'), "more than 20 digits"},
      {longText, "longer than 1000"},
      {nested, "nested deeper"},
      {signs, "nested deeper"},
      {"(1+2", "missing"},
      {"1)", "unexpected"},
      {"1?2", "unexpected"},
      {"1e5", "unexpected"},
  };
  for (const auto& c : cases) {
    const MacroExpressionValue v = EvaluateMacroExpression(c.text, parameters);
    EXPECT_EQ(v.Value, 0) << c.text.substr(0, 40);
    EXPECT_NE(v.Problem.find(c.problem), std::string::npos) << c.text.substr(0, 40) << ": " << v.Problem;
  }
  EXPECT_EQ(EvaluateMacroExpression(within, parameters).Value, 7);
  EXPECT_EQ(EvaluateMacroExpression(std::string(1000, '1').substr(0, 20), parameters).Value, 11111111111111111111.0);
}

TEST(MacroExpression, ResultsThatAreNotFiniteGiveZero) {
  const std::vector<double> huge{1e300};
  const MacroExpressionValue v = EvaluateMacroExpression("$1X$1", huge);
  EXPECT_EQ(v.Value, 0);
  EXPECT_NE(v.Problem.find("not finite"), std::string::npos);
}

}  // namespace
}  // namespace lumvek
