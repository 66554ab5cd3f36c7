// Every drill file we write, read by other programs: gerbv and both
// generations of tracespace must put every hole where the inch 2.4 file of the
// same board puts it, whatever the format, zero option, units word and side.
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "geometry/padshapes.h"
#include "output/excellonfile.h"
#include "support/drillholes.h"
#include "support/fixtures.h"
#include "support/gerbv.h"
#include "support/tracespace.h"
#include "tools/lengths.h"

namespace lumvek {
namespace {

using namespace lengths;

// Half the resolution of the inch file (0.001 inch), which the reference
// itself is rounded to.
constexpr double kToleranceMm = 0.013;

// A 160 × 110 mm board with holes near the corners, below 1 mm, past 100 mm
// and off the inch grid, in four diameters. They lie on the 0.01 mm grid, so
// that the metric files hold them exactly and only the inch reference rounds.
Board ReadersBoard(bool userOrigin) {
  Board board;
  board.Settings = NewBoardSettings(160_mm, 110_mm, false);
  if (userOrigin) {
    // Negative coordinates on both axes.
    board.Settings.ZeroX = 70_mm;
    board.Settings.ZeroY = -60_mm;
  }
  const struct {
    double x, y, drill;  // mm; y from the lower edge
  } holes[] = {
      {0.6, 0.9, 0.6},      {2.54, 1.27, 0.8},    {12.34, 56.78, 0.8}, {45.01, 7.03, 1.0},
      {101.6, 50.8, 3.2},   {123.45, 98.76, 0.6}, {150.0, 105.5, 1.0}, {159.2, 0.4, 0.8},
      {99.99, 109.99, 0.8}, {7.77, 88.88, 3.2},   {63.5, 31.75, 0.6},  {140.02, 20.07, 1.0},
  };
  for (const auto& h : holes) {
    const PointF at{float(h.x * 10000), float((h.y - 110) * 10000)};
    board.Objects.push_back(NewPad(at, float(h.drill * 10000), float(h.drill * 5000), FormRound, LayerC1));
  }
  return board;
}

struct Variant {
  DrillFormat Format;
  bool DeleteLeadingZeros, DecimalPoint, M71;
};

std::string Name(const Variant& v) {
  std::string name = v.Format == DrillFormat::Inch24 ? "2.4" : v.Format == DrillFormat::Metric32 ? "3.2" : "3.3";
  if (v.DeleteLeadingZeros) name += "-tz";
  if (v.DecimalPoint) name += "-point";
  if (v.M71) name += "-m71";
  return name;
}

struct Case {
  DrillSide Side;
  bool UserOrigin;
};

class ExcellonReaders : public ::testing::TestWithParam<Case> {};

std::string Write(const Board& board, ExcellonOptions options, const std::string& name) {
  ExcellonFile file(board, options);
  file.Generate();
  const std::string path = testing::TempPath(name);
  std::ofstream(path, std::ios::binary) << file.Text();
  return path;
}

TEST_P(ExcellonReaders, PutEveryHoleWhereTheInchFileDoes) {
  const Case c = GetParam();
  const Board board = ReadersBoard(c.UserOrigin);
  const std::string prefix = "readers-" + std::to_string(int(c.Side)) + (c.UserOrigin ? "-origin-" : "-");
  ExcellonOptions base;
  base.Side = c.Side;
  base.UseOrigin = c.UserOrigin;

  // The reference: the inch 2.4 file with all its digits, as gerbv reads it.
  base.Format = DrillFormat::Inch24;
  const std::vector<testing::HoleMm> reference = testing::GerbvDrillHoles(Write(board, base, prefix + "reference.xln"));
  ASSERT_EQ(reference.size(), board.Objects.size()) << "gerbv did not read the inch file";

  std::vector<Variant> variants;
  for (DrillFormat format : {DrillFormat::Metric32, DrillFormat::Metric33, DrillFormat::Inch24})
    for (bool deleteZeros : {false, true})
      for (bool point : {false, true})
        for (bool m71 : {false, true}) variants.push_back({format, deleteZeros, point, m71});
  std::vector<std::string> paths;
  for (const Variant& v : variants) {
    ExcellonOptions options = base;
    options.Format = v.Format;
    options.DeleteLeadingZeros = v.DeleteLeadingZeros;
    options.DecimalPoint = v.DecimalPoint;
    options.M71 = v.M71;
    paths.push_back(Write(board, options, prefix + Name(v) + ".xln"));
  }

  const testing::TracespaceReading tracespace = testing::TracespaceDrillHoles(paths);
  ASSERT_EQ(tracespace.Error, "");
  for (size_t i = 0; i < variants.size(); ++i) {
    const std::string& path = paths[i];
    SCOPED_TRACE(Name(variants[i]));
    EXPECT_EQ(testing::GerbvComplaints(path), "");
    EXPECT_EQ(testing::HoleDifferences(reference, testing::GerbvDrillHoles(path), kToleranceMm), "") << "gerbv";
    const auto read = tracespace.Files.find(path);
    ASSERT_NE(read, tracespace.Files.end());
    EXPECT_EQ(testing::HoleDifferences(reference, read->second.Current, kToleranceMm), "") << "tracespace 5";
    EXPECT_EQ(testing::HoleDifferences(reference, read->second.Older, kToleranceMm), "") << "tracespace 4";
  }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  const char* sides[] = {"Top", "Bottom", "BottomHpgl"};
  return std::string(sides[int(info.param.Side)]) + (info.param.UserOrigin ? "WithOrigin" : "");
}

INSTANTIATE_TEST_SUITE_P(SidesAndOrigins, ExcellonReaders,
                         ::testing::Values(Case{DrillSide::Top, false}, Case{DrillSide::Top, true},
                                           Case{DrillSide::Bottom, false}, Case{DrillSide::Bottom, true},
                                           Case{DrillSide::BottomHpgl, false}, Case{DrillSide::BottomHpgl, true}),
                         CaseName);

}  // namespace
}  // namespace lumvek
