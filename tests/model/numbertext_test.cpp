/*
 * Checks the number text helpers against printf and against decimal-comma locales. FixedText and
 * GeneralText must equal "%.*f" and "%.*g" under the C locale, and give the same text when
 * LC_NUMERIC uses a comma. ParseTypedNumber takes either a point or a comma as the decimal
 * separator, and rejects exponents, inner blanks, nan and malformed signs or separators.
 */
#include "model/numbertext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "support/numericlocale.h"

namespace lumvek {
namespace {

// One table serves both format tests; its expected texts are the ones the C locale gives.
struct FormatCase {
  double Value;
  int Digits;
  const char* Fixed;    // FixedText(Value, Digits)
  const char* General;  // GeneralText(Value, Digits)
};

// The rows cover rounding, and the switch to exponent form in %g when the exponent reaches the
// precision (1234567 with 2 digits) or falls below −4 (0.00001234). They also cover precision 0,
// which %g treats as one significant digit, so 360 becomes 4e+02.
constexpr FormatCase FormatCases[] = {
    {1.27, 5, "1.27000", "1.27"},
    {0.635, 3, "0.635", "0.635"},
    {22.5, 6, "22.500000", "22.5"},
    {-0.25, 1, "-0.2", "-0.2"},  // 0.25 is exact in binary: half to even
    {1234567.0, 2, "1234567.00", "1.2e+06"},
    {0.0001234, 7, "0.0001234", "0.0001234"},
    {0.00001234, 3, "0.000", "1.23e-05"},
    {360, 0, "360", "4e+02"},
    {0, 3, "0.000", "0"},
};

// Under the C locale snprintf gives the reference text, so each helper is compared both with the
// table and with printf itself.
TEST(NumberText, FormatsLikePrintfInTheCLocale) {
  testing::ScopedNumericLocale cLocale("C");
  for (const auto& c : FormatCases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(FixedText(c.Value, c.Digits), c.Fixed);
    EXPECT_EQ(GeneralText(c.Value, c.Digits), c.General);
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.*f", c.Digits, c.Value);
    EXPECT_EQ(FixedText(c.Value, c.Digits), printed);
    std::snprintf(printed, sizeof printed, "%.*g", c.Digits, c.Value);
    EXPECT_EQ(GeneralText(c.Value, c.Digits), printed);
  }
  EXPECT_EQ(GeneralText(22.5), "22.5");  // six significant digits by default, as "%g"
  EXPECT_EQ(GeneralText(1.0 / 3), "0.333333");
}

// Blanks around the number are trimmed, and one sign and one separator of either kind are allowed.
// A lone sign or separator, a second separator, an exponent, an inner space, letters or nan all
// give nullopt.
TEST(NumberText, ParsesWhatAUserTypes) {
  const struct {
    const char* Typed;
    std::optional<double> Expected;
  } cases[] = {
      {"0.5", 0.5},
      {"0,5", 0.5},
      {" 22,5 ", 22.5},
      {"-90", -90.0},
      {"+1.25", 1.25},
      {"5.", 5.0},
      {",25", 0.25},
      {"0.635", 0.635},
      {"", std::nullopt},
      {" ", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,2.3", std::nullopt},
      {"1e3", std::nullopt},
      {"12abc", std::nullopt},
      {"--1", std::nullopt},
      {"1 000", std::nullopt},
      {"nan", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    EXPECT_EQ(ParseTypedNumber(c.Typed), c.Expected);
  }
}

// printf and strtod follow LC_NUMERIC; these helpers must not.
TEST(NumberText, TheSameUnderLocalesWithADecimalComma) {
  // Each comma locale is first shown to be active by printing 1.5 with snprintf. Only then do the
  // table and parser checks prove the helpers ignore LC_NUMERIC.
  for (const char* name : testing::CommaLocales) {
    SCOPED_TRACE(name);
    testing::ScopedNumericLocale locale(name);
    ASSERT_TRUE(locale.Active()) << "scripts/install-deps.sh installs " << name;
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.2f", 1.5);
    ASSERT_STREQ(printed, "1,50") << "the locale is not in effect, so this test would prove nothing";
    for (const auto& c : FormatCases) {
      EXPECT_EQ(FixedText(c.Value, c.Digits), c.Fixed);
      EXPECT_EQ(GeneralText(c.Value, c.Digits), c.General);
    }
    EXPECT_EQ(ParseTypedNumber("22.5"), 22.5);
    EXPECT_EQ(ParseTypedNumber("22,5"), 22.5);
  }
}

}  // namespace
}  // namespace lumvek
