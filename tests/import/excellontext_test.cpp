#include "import/excellontext.h"

#include <cmath>
#include <string>
#include <gtest/gtest.h>

#include "model/language.h"

namespace lumvek {
namespace {

ExcellonSettings Format(ZeroSuppression mode, int integerDigits = 2, int decimalDigits = 4) {
  ExcellonSettings s;
  s.Suppression = mode;
  s.IntegerDigits = integerDigits;
  s.DecimalDigits = decimalDigits;
  return s;
}

TEST(ExcellonText, CoordinateNumbers) {
  using Z = ZeroSuppression;
  const std::string hundredOnes(100, '1');
  const struct {
    std::string text;
    ExcellonSettings format;
    double value;  // NAN: not a number
  } cases[] = {
      // Two integer digits and four decimals.
      {"12345", Format(Z::None), 12.345},
      {"12345", Format(Z::Trailing), 12.345},
      {"12345", Format(Z::Leading), 1.2345},
      {"345", Format(Z::Leading), 0.0345},
      {"1,5", Format(Z::Decimal), 1.5},
      // Signs, short texts filled, the text ending at the first other character.
      {"-12", Format(Z::None), -12.0},
      {"+05", Format(Z::None), 5.0},
      {"+-05", Format(Z::None), -5.0},
      {"1", Format(Z::None), 10.0},
      {"", Format(Z::None), 0.0},
      {"", Format(Z::Leading), 0.0},
      {"-", Format(Z::Trailing), 0.0},
      {"12Y34", Format(Z::None), 12.0},
      {"5", Format(Z::None, 0), 0.5},
      {"123", Format(Z::Leading, 2, 0), 123.0},
      {"-001500", Format(Z::Leading, 3, 3), -1.5},
      {"12.5", Format(Z::None), 12.0},  // a point ends the number outside decimal mode
      {"-.5", Format(Z::Decimal), -0.5},
      {"7.", Format(Z::Decimal), 7.0},
      // At most ten decimals are read by count, so long texts stay bounded.
      {"123456789012345", Format(Z::None), 12.3456789012},
      {hundredOnes, Format(Z::None), 11.1111111111},
      // Digit counts outside 0..9 are held to it.
      {"1234", Format(Z::None, 42), 123400000.0},
      // Not numbers.
      {"1-2", Format(Z::None), NAN},
      {"--5", Format(Z::Leading), NAN},
      {"", Format(Z::Decimal), NAN},
      {".", Format(Z::Decimal), NAN},
      {"1.2,3", Format(Z::Decimal), NAN},
  };
  for (const auto& c : cases) {
    const auto value = ReadExcellonCoordinate(c.text, 0, c.format);
    SCOPED_TRACE("\"" + c.text.substr(0, 20) + "\" mode " + std::to_string(int(c.format.Suppression)));
    if (std::isnan(c.value)) {
      EXPECT_FALSE(value.has_value());
    } else {
      ASSERT_TRUE(value.has_value());
      EXPECT_NEAR(*value, c.value, 1e-9 * std::max(1.0, std::abs(c.value)));
    }
  }
}

TEST(ExcellonText, HugeNumbersStayDefined) {
  // A leading-zero or decimal number of a hundred digits is large but finite;
  // one of a thousand digits is infinite. Neither is a failure to read.
  const std::string digits100(100, '9'), digits1000(1000, '9');
  const auto large = ReadExcellonCoordinate(digits100, 0, Format(ZeroSuppression::Leading));
  ASSERT_TRUE(large.has_value());
  EXPECT_GT(*large, 1e90);
  EXPECT_TRUE(std::isfinite(*large));
  const auto infinite = ReadExcellonCoordinate(digits1000, 0, Format(ZeroSuppression::Decimal));
  ASSERT_TRUE(infinite.has_value());
  EXPECT_TRUE(std::isinf(*infinite));
  const auto tiny = ReadExcellonCoordinate("0." + std::string(1000, '0') + "1", 0, Format(ZeroSuppression::Decimal));
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(*tiny, 0.0);
}

TEST(ExcellonText, ToolDefinitions) {
  const struct {
    const char* line;
    bool inch;
    int64_t number;  // 0: not a definition
    int32_t diameter;
  } cases[] = {
      {"T1C0.8", false, 1, 8000},
      {"T1C0.032", true, 1, 8128},
      {"T1C0", false, 1, 5},  // at least 5 units
      {"T01C.5", false, 1, 5000},
      {"T12C1.0F200S65", false, 12, 10000},
      {"T3F00S00C0.0300", true, 3, 7620},
      {"T2C0.00005", false, 2, 5},
      {"T4C0.00025", false, 4, 5},  // 2.5 units round half to even: 2, then at least 5
      {"T99999999999C1.0", false, 99999999999, 10000},
      {"TCST,ON", false, 0, 0},
      {"T1C", false, 0, 0},
      {"T1CA", false, 0, 0},
      {"T1C1.2.3", false, 0, 0},
      {"T1", false, 0, 0},
      {"X1C2", false, 0, 0},
  };
  for (const auto& c : cases) {
    const auto tool = ReadToolDefinition({c.line, 7}, c.inch);
    SCOPED_TRACE(c.line);
    if (c.number == 0) {
      EXPECT_FALSE(tool.has_value());
      continue;
    }
    ASSERT_TRUE(tool.has_value());
    EXPECT_EQ(tool->Number, c.number);
    EXPECT_EQ(tool->Diameter, c.diameter);
    EXPECT_EQ(tool->Line, 7u);
  }
  // A diameter far beyond the int32 range is held at its top, for the reader's bound to refuse.
  const auto huge = ReadToolDefinition({"T1C" + std::string(400, '9'), 1}, true);
  ASSERT_TRUE(huge.has_value());
  EXPECT_EQ(huge->Diameter, 2147483647);
}

TEST(ExcellonText, CleaningKeepsLineNumbersAndCase) {
  const std::string bytes = "M48\r\n  ; comment\r\n\r\n\tt1c0.8 \rT2C1.0\n;\nX1Y2\r\r\n  \n%";
  const auto lines = CleanExcellonLines(bytes);
  ASSERT_EQ(lines.size(), 5u);
  const struct {
    const char* text;
    size_t number;
  } expected[] = {{"M48", 1}, {"t1c0.8", 4}, {"T2C1.0", 5}, {"X1Y2", 7}, {"%", 10}};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].Text, expected[i].text);
    EXPECT_EQ(lines[i].Number, expected[i].number) << expected[i].text;
  }
  EXPECT_TRUE(CleanExcellonLines("").empty());
  EXPECT_TRUE(CleanExcellonLines("\r\r\n\n ;x\n").empty());
  // The lower-case definition is not a definition: letters are not converted.
  const auto tools = ExcellonToolDefinitions(bytes, false);
  ASSERT_EQ(tools.size(), 1u);
  EXPECT_EQ(tools[0].Number, 2);
  EXPECT_EQ(tools[0].Line, 5u);
}

TEST(ExcellonText, FileChecks) {
  const struct {
    std::string bytes;
    bool excellon;
    bool inch;
  } cases[] = {
      {"M48\r\nMETRIC,TZ\r\nT1C0.8\r\n%\r\nT1\r\nX01Y01\r\nM30\r\n", true, false},
      {"M48\nM71\nT01C0.8\n%\n", true, false},
      {"M48\nINCH,LZ\nT01C0.0315\n%\n", true, true},
      {"M48\n; METRIC in a comment only\nT1C0.03\n", true, true},
      {"%FSLAX24Y24*%\n%MOIN*%\nD10*\nX0Y0D03*\nM02*\n", false, true},
      {"TCST,ON\nT1\nX1Y1\n", false, true},  // no readable definition
      {"", false, true},
      {std::string("\0\xff\x80T\x01"
                   "C\x02\rMETRIC",
                   14),
       false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsExcellonFile(c.bytes), c.excellon) << c.bytes;
    EXPECT_EQ(ExcellonUsesInch(c.bytes), c.inch) << c.bytes;
  }
}

TEST(ExcellonText, ZeroSuppressionDetection) {
  using Z = ZeroSuppression;
  const struct {
    const char* bytes;
    Z mode;
    bool decided;
  } cases[] = {
      // Every text of the first X text's length: nothing omitted.
      {"T1\nX012340Y005000\nX100000Y123456\n", Z::None, true},
      // Lengths differ, no text starts with 0, some end with 0: leading zeros omitted.
      {"X12340Y5000\nX1234Y56789\n", Z::Leading, true},
      // Lengths differ, some start with 0, none ends with 0: trailing zeros omitted.
      {"X01234Y005\nX0123Y5\n", Z::Trailing, true},
      // A separator decides at once.
      {"X1.5Y2\nX12Y2,25\n", Z::Decimal, true},
      // Signs are not counted; lines without Y or not starting with X are not used.
      {"X-12340Y+5000\nY0123\nG00X012Y03\nX1234Y56789\n", Z::Leading, true},
      // No coordinate line: nothing seen that differs.
      {"M48\nT1C0.8\n", Z::None, true},
      {"", Z::None, true},
      // Lengths differ and texts both start and end with 0: undecided.
      {"X0120Y05\nX1Y2\n", Z::None, false},
      // Lengths differ and no text starts or ends with 0: undecided.
      {"X123Y45\nX1Y2\n", Z::None, false},
  };
  for (const auto& c : cases) {
    const auto guess = DetectZeroSuppression(c.bytes);
    EXPECT_EQ(guess.Mode, c.mode) << c.bytes;
    EXPECT_EQ(guess.Decided, c.decided) << c.bytes;
  }
}

TEST(ExcellonSettings, DigitFieldsAndFormatSample) {
  using Z = ZeroSuppression;
  const struct {
    Z mode;
    int integerDigits, decimalDigits;
    bool usesInteger, usesDecimal;
    const char* sample;
  } cases[] = {
      {Z::None, 2, 4, true, false, "12,..."},           {Z::Trailing, 2, 4, true, false, "12,..."},
      {Z::Leading, 2, 4, false, true, "...,1234"},      {Z::Decimal, 2, 4, false, false, "...,..."},
      {Z::None, 9, 4, true, false, "123456789,..."},    {Z::None, 0, 4, true, false, ",..."},
      {Z::Leading, 3, 9, false, true, "...,123456789"},
  };
  for (const auto& c : cases) {
    ExcellonSettings s = Format(c.mode, c.integerDigits, c.decimalDigits);
    EXPECT_EQ(UsesIntegerDigits(c.mode), c.usesInteger) << int(c.mode);
    EXPECT_EQ(UsesDecimalDigits(c.mode), c.usesDecimal) << int(c.mode);
    EXPECT_EQ(ZeroFormatSample(s), c.sample) << int(c.mode);
  }
}

TEST(ExcellonSettings, UndecidedMessageInEachLanguage) {
  const char* expected[] = {"Kann Suppression nicht erkennen", "Cannot detect the zero suppression",
                            "Impossible de détecter la suppression des zéros"};
  for (int language = 0; language < 3; ++language) {
    SetLanguageIndex(language);
    EXPECT_EQ(UndecidedSuppressionMessage(), expected[language]);
  }
  SetLanguageIndex(1);
}

}  // namespace
}  // namespace lumvek
