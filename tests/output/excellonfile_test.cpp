/*
 * Tests ExcellonFile output: coordinate and tool diameter formatting for the metric 3.2, metric
 * 3.3 and inch 2.4 formats with the leading-zero and decimal-point options. Whole files for a
 * fixed board are compared line by line. The tests also check the header lines, bottom-side
 * mirroring, the user origin, empty boards and tool numbers above 99. Where the result must be
 * readable elsewhere, gerbv is asked for complaints, and a rendering is checked for ink at chosen
 * millimetre points.
 */
#include "geometry/padshapes.h"

#include <fstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "output/excellonfile.h"
#include "output/gerbertesting.h"
#include "support/boards.h"
#include "support/fixtures.h"
#include "support/gerbv.h"

namespace lumvek {
namespace {

using testing::CrLf;

// Sets only the format and the zero and point switches; every other field keeps ExcellonOptions'
// defaults.
ExcellonOptions Format(DrillFormat format, bool deleteZeros = false, bool point = false) {
  ExcellonOptions o;
  o.Format = format;
  o.DeleteLeadingZeros = deleteZeros;
  o.DecimalPoint = point;
  return o;
}

// Values are in board units of 10000 per millimetre, so 123400 is 12.34 mm. Metric writes it with
// three integer digits and two or three decimals. In inch it is 0.4858 in, which at a 0.001 in
// resolution becomes 0.486 and fills the 2.4 field as 004860.
TEST(ExcellonFile, Coordinates) {
  using F = DrillFormat;
  const struct {
    int32_t v;
    ExcellonOptions options;
    const char* text;
  } cases[] = {
      {123400, Format(F::Metric32), "01234"},
      {123400, Format(F::Metric33), "012340"},
      {123400, Format(F::Inch24), "004860"},
      {123400, Format(F::Metric32, false, true), "012.34"},
      {123400, Format(F::Metric33, false, true), "012.340"},
      {123400, Format(F::Inch24, false, true), "00.4860"},
      {123400, Format(F::Metric32, true), "1234"},
      {123400, Format(F::Inch24, true), "4860"},
      {-15000, Format(F::Metric32), "-00150"},
      {-15000, Format(F::Metric33, false, true), "-001.500"},
      {10000, Format(F::Inch24), "000390"},  // 0.03937 in at a resolution of 0.001 in
      {0, Format(F::Metric32), "00000"},
      {50, Format(F::Metric32), "00000"},    // 0.005 mm rounds to even: 0
      {150, Format(F::Metric32), "00002"},   // 0.015 mm rounds to even: 2
      // Short values with the point but without leading zeros keep all decimals.
      {500, Format(F::Metric32, true, true), ".05"},
      {-500, Format(F::Metric33, true, true), "-.050"},
      {254000, Format(F::Inch24, true, true), "1.0000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDrillCoordinate(c.v, c.options), c.text) << c.v;
}

// DrillDiameterText drops trailing zeros but keeps one decimal. In metric the extra 0.0001 mm of
// 8001 disappears, giving 0.8. In inch it rounds to four decimals, so 8000 (0.031496 in) gives
// 0.0315, and 254000 is exactly 1.0.
TEST(ExcellonFile, ToolDiameters) {
  const struct {
    int32_t key;
    bool inch;
    const char* text;
  } cases[] = {
      {10000, false, "1.0"}, {8000, false, "0.8"},  {8001, false, "0.8"},    {6500, false, "0.65"},
      {32000, false, "3.2"}, {8000, true, "0.0315"}, {10000, true, "0.0394"}, {254000, true, "1.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(DrillDiameterText(c.key, c.inch), c.text) << c.key;
}

// A 20 × 10 mm board with two 0.8 mm holes, one 0.8 mm + 0.1 µm and a 1 mm via.
Board DrillBoard() {
  // The y values are negative, with y 0 at the board's top edge and −100000 at its lower edge, so
  // (20000, −80000) lies 2 mm from the left and 2 mm up.
  Board board = testing::SmallBoard();
  auto add = [&](float x, float y, float drill, bool through) {
    board.Objects.push_back(NewPad({x, y}, drill, drill / 2, FormRound, LayerC1));
    board.Objects.back()->ThroughPlated = through ? 1 : 0;
  };
  add(50000, -50000, 8000, false);
  add(150000, -50000, 8001, false);
  add(20000, -80000, 8000, false);
  add(100000, -20000, 10000, true);
  return board;
}

// Runs the generator once and returns the whole file text with CR LF line ends.
std::string Generate(const Board& board, const ExcellonOptions& options) {
  ExcellonFile file(board, options);
  file.Generate();
  return file.Text();
}

TEST(ExcellonFile, InchFile) {
  const Board board = DrillBoard();
  const std::string text = Generate(board, {});
  EXPECT_EQ(text, CrLf({"; Drill file", "; Format: 2.4 (00.0000)", "M48", ";FILE_FORMAT=2:4", "INCH,LZ", "T01C0.0315",
                        "T02C0.0315", "T03C0.0394", "%", "G05", "G90", "T01", "X000790Y000790", "X001970Y001970", "T02",
                        "X005910Y001970", "T03", "X003940Y003150", "M30"}));
  EXPECT_EQ(testing::GerbvComplaintsAbout(text, "drill-inch.xln"), "");
  const std::string path = testing::TempPath("drill-inch.xln");
  std::ofstream(path, std::ios::binary) << text;
  // The rendering covers 20 × 10 mm. Ink must sit at each hole centre and must not sit at (10, 5),
  // where no hole is.
  const testing::Rendering picture(path, 20, 10);
  ASSERT_TRUE(picture.Valid());
  EXPECT_TRUE(picture.Inked(5, 5));
  EXPECT_TRUE(picture.Inked(2, 2));
  EXPECT_TRUE(picture.Inked(15, 5));
  EXPECT_TRUE(picture.Inked(10, 8));
  EXPECT_FALSE(picture.Inked(10, 5));
}

// M71 with comments suppressed leaves no comment or METRIC lines in the header. SuppressG90 drops
// G90, and ThroughHoles=false leaves the 1 mm via out, so only T01 and T02 remain.
TEST(ExcellonFile, MetricFilesAndTheirOptions) {
  const Board board = DrillBoard();
  ExcellonOptions options = Format(DrillFormat::Metric32);
  options.M71 = true;
  options.SuppressG90 = true;
  options.SuppressComments = true;
  options.ThroughHoles = false;
  const std::string m32 = Generate(board, options);
  EXPECT_EQ(m32, CrLf({"M48", "M71", "T01C0.8", "T02C0.8", "%", "G05", "T01", "X00200Y00200", "X00500Y00500", "T02",
                       "X01500Y00500", "M30"}));
  EXPECT_EQ(testing::GerbvComplaintsAbout(m32, "drill-32.xln"), "");

  // gerbv takes five-digit metric coordinates for 3.3, so the 3.2 file is
  // checked against the same board in 3.3: the same holes, one digit less.
  options.Format = DrillFormat::Metric33;
  const std::string m33 = Generate(board, options);
  EXPECT_EQ(m33, CrLf({"M48", "M71", "T01C0.8", "T02C0.8", "%", "G05", "T01", "X002000Y002000", "X005000Y005000",
                       "T02", "X015000Y005000", "M30"}));
  const std::string path = testing::TempPath("drill-33.xln");
  std::ofstream(path, std::ios::binary) << m33;
  EXPECT_EQ(testing::GerbvComplaints(path), "");
  const testing::Rendering picture(path, 20, 10);
  EXPECT_TRUE(picture.Inked(2, 2));
  EXPECT_TRUE(picture.Inked(15, 5));
  EXPECT_FALSE(picture.Inked(10, 8));  // the via was left out

  // With plain holes switched off only the via is left. The decimal point appears in each
  // coordinate, so (100000, −20000) becomes X010.000Y008.000.
  options = Format(DrillFormat::Metric33, false, true);
  options.SimpleDrillings = false;
  EXPECT_EQ(Generate(board, options),
            CrLf({"; Drill file", "; Format: 3.3 (000.000)", "M48", ";FILE_FORMAT=3:3", "METRIC,LZ,000.000", "T01C1.0",
                  "%", "G05", "G90", "T01", "X010.000Y008.000", "M30"}));
}

// The header lines between M48 and the tool table for each format, zero option
// and units word; "LZ" keeps the leading zeros, "TZ" the trailing ones.
TEST(ExcellonFile, HeaderStatesTheZeroModeAndTheDigitFormat) {
  using F = DrillFormat;
  const struct {
    F format;
    bool deleteZeros, m71, noComments;
    std::vector<std::string> lines;
  } cases[] = {
      {F::Metric32, false, false, false, {";FILE_FORMAT=3:2", "METRIC,LZ,000.00"}},
      {F::Metric32, true, false, false, {";FILE_FORMAT=3:2", "METRIC,TZ,000.00"}},
      {F::Metric33, false, false, false, {";FILE_FORMAT=3:3", "METRIC,LZ,000.000"}},
      {F::Metric33, true, false, false, {";FILE_FORMAT=3:3", "METRIC,TZ,000.000"}},
      {F::Inch24, false, false, false, {";FILE_FORMAT=2:4", "INCH,LZ"}},
      {F::Inch24, true, false, false, {";FILE_FORMAT=2:4", "INCH,TZ"}},
      {F::Metric32, true, true, false, {"M71", ";FILE_FORMAT=3:2"}},
      {F::Metric33, false, true, false, {"M71", ";FILE_FORMAT=3:3"}},
      {F::Inch24, true, true, false, {"M72", ";FILE_FORMAT=2:4"}},
      {F::Metric32, true, false, true, {"METRIC,TZ,000.00"}},
      {F::Inch24, false, false, true, {"INCH,LZ"}},
      {F::Metric33, false, true, true, {"M71"}},
  };
  // Within each case the decimal point is tried both off and on, and the expected header lines
  // must not change with it.
  const Board board = DrillBoard();
  for (const auto& c : cases) {
    for (bool point : {false, true}) {
      ExcellonOptions options = Format(c.format, c.deleteZeros, point);
      options.M71 = c.m71;
      options.SuppressComments = c.noComments;
      const std::string text = Generate(board, options);
      // The header lines lie between the line after M48 and the first tool definition, which
      // DrillBoard's holes provide.
      const size_t begin = text.find("M48\r\n") + 5, end = text.find("T01C");
      ASSERT_LT(begin, end);
      std::vector<std::string> lines;
      // Each step moves past the next CR LF, collecting the text of one line.
      for (size_t at = begin; at < end; at = text.find("\r\n", at) + 2)
        lines.push_back(text.substr(at, text.find("\r\n", at) - at));
      EXPECT_EQ(lines, c.lines) << int(c.format) << c.deleteZeros << c.m71 << c.noComments << point;
      // A metric file is told from an inch file by a line holding "METRIC" or "M71".
      const bool saysMetric = text.find("METRIC") != std::string::npos || text.find("M71") != std::string::npos;
      EXPECT_EQ(saysMetric, c.format != F::Inch24);
    }
  }
}

TEST(ExcellonFile, BottomSideMirrorsX) {
  Board board = DrillBoard();
  ExcellonOptions options = Format(DrillFormat::Metric32);
  options.SuppressComments = true;
  options.SimpleDrillings = false;
  // With the origin in use the axis is the zero point: x becomes −x.
  options.Side = DrillSide::Bottom;
  // SimpleDrillings is off, so T01 is the via at x 10 mm, y 8 mm; mirrored about the zero point it
  // becomes −10 mm.
  EXPECT_NE(Generate(board, options).find("T01\r\nX-01000Y00800\r\n"), std::string::npos);
  options.UseOrigin = false;
  EXPECT_NE(Generate(board, options).find("T01\r\nX01000Y00800\r\n"), std::string::npos);
  // The HPGL-compatible side mirrors within the extent of all elements,
  // here 1.6 mm to 15.4 mm: x = 15.4 − 10 + 1.6.
  options.Side = DrillSide::BottomHpgl;
  EXPECT_NE(Generate(board, options).find("T01\r\nX00700Y00800\r\n"), std::string::npos);
}

// The user origin at (10 mm, −5 mm) is subtracted directly, with no lower-edge shift. The pad at
// (5 mm, −5 mm) becomes X-00500Y00000, and the one at (2 mm, −8 mm) becomes X-00800Y-00300.
TEST(ExcellonFile, UserOriginAndEmptyBoards) {
  Board board = DrillBoard();
  board.Settings.ZeroX = 100000;
  board.Settings.ZeroY = -50000;
  ExcellonOptions options = Format(DrillFormat::Metric32);
  options.SuppressComments = true;
  EXPECT_EQ(Generate(board, options),
            CrLf({"M48", "METRIC,LZ,000.00", "T01C0.8", "T02C0.8", "T03C1.0", "%", "G05", "G90", "T01",
                  "X-00800Y-00300", "X-00500Y00000", "T02", "X00500Y00000", "T03", "X00000Y00300", "M30"}));
  EXPECT_EQ(board.Objects[0]->X, 50000);  // the board has not moved

  // A board with no elements still gets M48, the units line, %, G05, G90 and M30, with no tool
  // lines.
  Board empty;
  EXPECT_EQ(Generate(empty, options), CrLf({"M48", "METRIC,LZ,000.00", "%", "G05", "G90", "M30"}));
}

// Each pad gets a different drill argument, and the presence of T100 shows these give at least 100
// tools. The numbers keep two digits up to T99, and T100 appears without padding both in the table
// and as a tool selection.
TEST(ExcellonFile, ToolNumbersGrowPastNinetyNine) {
  Board board;
  // The board is made wide enough for pads reaching x 1495000, 15000 apart.
  board.Settings = NewBoardSettings(2000000, 100000, false);
  for (int i = 0; i < 100; ++i)
    board.Objects.push_back(NewPad({float(10000 + 15000 * i), -50000}, 10000, float(1000 + 10 * i), FormRound, LayerC1));
  ExcellonOptions options;
  options.SuppressComments = true;
  const std::string text = Generate(board, options);
  EXPECT_NE(text.find("\r\nT09C"), std::string::npos);
  EXPECT_NE(text.find("\r\nT99C"), std::string::npos);
  EXPECT_NE(text.find("\r\nT100C"), std::string::npos);
  EXPECT_NE(text.find("\r\nT100\r\n"), std::string::npos);
}

}  // namespace
}  // namespace lumvek
