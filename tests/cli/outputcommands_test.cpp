/*
 * Runs the export, gerber, drill and drill-list commands on the example demo document and checks
 * the files they write. The checks cover the names printed on standard output, gerbv reading each
 * file without complaint, and inked spots in gerbv renderings. Further cases show that settings in
 * LUMVEK60.INI change file names and the Excellon header. They also show that a missing document
 * or folder gives status 2 and writes nothing, and that bad arguments give status 1.
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>

#include "files/documentwriter.h"
#include "support/clirunner.h"
#include "support/fixtures.h"
#include "support/gerbercontours.h"
#include "support/gerbv.h"

namespace lumvek {
namespace {

using testing::CliRun;
using testing::FileContents;
using testing::RunCliLine;

std::string FreshFolder(const std::string& name) {
  const std::string folder = testing::TempPath(name);
  // Emptying the folder keeps files from earlier runs out of the checks. The missing-folder test
  // relies on the folder staying empty.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

const std::string kDemo = std::string(LUMVEK_SOURCE_DIR) + "/examples/demo.lvk6";

TEST(CliOutput, ExportOfTheDemoIsReadByGerbvAndDrawsTheBoard) {
  const std::string folder = FreshFolder("export");
  const CliRun run = RunCliLine("export " + kDemo + " --out " + folder);
  ASSERT_EQ(run.Status, 0);
  // Ten files, nine Gerber and one Excellon, in the order the command reports them.
  const char* names[] = {"demo_copper_top.gbr",     "demo_copper_bottom.gbr",    "demo_silkscreen_top.gbr",
                         "demo_silkscreen_bottom.gbr", "demo_outline.gbr",       "demo_soldermask_top.gbr",
                         "demo_soldermask_bottom.gbr", "demo_smdmask_top.gbr",   "demo_smdmask_bottom.gbr",
                         "demo.xln"};
  std::string expected;
  for (const char* name : names) expected += "-> " + folder + "/" + name + "\n";
  EXPECT_EQ(run.Out, expected);
  for (const char* name : names) EXPECT_EQ(testing::GerbvComplaints(folder + "/" + name), "") << name;

  // The demo board is 100 × 80 mm with mounting holes 3 mm in from the corners
  // and a ground plane on the bottom.
  const testing::Rendering outline(folder + "/demo_outline.gbr", 100, 80);
  ASSERT_TRUE(outline.Valid());
  // More than 1000 inked pixels shows the outline is actually drawn, not only accepted.
  EXPECT_GT(outline.InkedPixels(), 1000u);
  const testing::Rendering drills(folder + "/demo.xln", 100, 80);
  // (4, 4) lies 1 mm in x and y from a hole centre at (3, 3), about 1.41 mm away, so the corner
  // hole inks it. The board centre has no drilling.
  EXPECT_TRUE(drills.Inked(4, 4));
  EXPECT_TRUE(drills.Inked(96, 76));
  EXPECT_FALSE(drills.Inked(50, 40));
  const testing::Rendering bottom(folder + "/demo_copper_bottom.gbr", 100, 80);
  EXPECT_TRUE(bottom.Inked(50, 60));  // the plane
}

TEST(CliOutput, ExportUsesTheSavedSettings) {
  const std::string folder = FreshFolder("export-settings");
  const std::string settings = testing::CliConfigFolder() + "/Lumvek60/LUMVEK60.INI";
  std::filesystem::create_directories(testing::CliConfigFolder() + "/Lumvek60");
  {
    std::ofstream out(settings);
    // K2=_bottom.gbr changes the bottom copper file's name, as the two existence checks show. The
    // Excellon keys shape the header compared below.
    out << "[Gerber]\nK2=_bottom.gbr\n[Excellon]\nMM32=1\nKommentare=1\n";
  }
  const CliRun run = RunCliLine("export " + kDemo + " --out " + folder);
  // The settings file is removed right after the run, so later tests use the defaults.
  std::filesystem::remove(settings);
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(std::filesystem::exists(folder + "/demo_bottom.gbr"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/demo_copper_bottom.gbr"));
  // No Gerber file in the folder may leave a contour open.
  EXPECT_EQ(testing::OpenContoursInFolder(folder), "");
  // The first 23 bytes must be exactly the header lines M48 and METRIC,LZ,000.00, each ending in
  // CRLF.
  EXPECT_EQ(testing::FileContents(folder + "/demo.xln").substr(0, 23), "M48\r\nMETRIC,LZ,000.00\r\n")
      << "no comments, metric 3.2";
}

TEST(CliOutput, ExportNeedsTheDocumentAndTheFolder) {
  const std::string folder = FreshFolder("export-missing");
  const CliRun missing = RunCliLine("export /nonexistent.lvk6 --out " + folder + "/none");
  EXPECT_EQ(missing.Status, 2);
  const std::string& message = missing.Err;
  EXPECT_NE(message.find("Invalid Filename: /nonexistent.lvk6"), std::string::npos) << message;
  // One run reports both problems, naming the document and the export folder.
  EXPECT_NE(message.find("Invalid Exportpath: " + folder + "/none"), std::string::npos) << message;
  EXPECT_EQ(RunCliLine("export " + kDemo + " --out " + folder + "/none").Status, 2);
  // A failed export creates nothing in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  // These give status 1 even though file a does not exist, so arguments are checked before any
  // file is opened.
  for (const char* args : {"export", "export a", "export a --out", "export a b --out c", "export a --out b --board x"})
    EXPECT_EQ(RunCliLine(args).Status, 1) << args;
}

TEST(CliOutput, GerberWritesTheChosenKindsWithTheDialogsOptions) {
  const std::string folder = FreshFolder("gerber");
  const CliRun run = RunCliLine("gerber " + kDemo + " --out " + folder +
                                " --kinds K2,ls1,U --mirror --punch-drills --center-punch --mask-offsets 0.2,0.05,0"
                                " --no-frame --prefix p");
  ASSERT_EQ(run.Status, 0);
  // Only the three chosen kinds are written, each named with prefix p, followed by a count line.
  EXPECT_EQ(run.Out, "-> " + folder + "/p_copper_bottom.gbr\n-> " + folder + "/p_outline.gbr\n-> " + folder +
                         "/p_soldermask_top.gbr\n3 files created.\n");
  const std::string copper = FileContents(folder + "/p_copper_bottom.gbr");
  EXPECT_NE(copper.find("%LNAUGENFREISTANZEN*%\r\n%LPC*%\r\n"), std::string::npos);
  // Mirrored about the zero point (the lower-left corner): no X is positive.
  EXPECT_FALSE(std::regex_search(copper, std::regex("(^|\n|G0[13])X[1-9]")));
  // At least one X must be negative, so the check above cannot pass on a file with no coordinates
  // at all.
  EXPECT_TRUE(std::regex_search(copper, std::regex("\nX-[1-9]")));
  for (const char* name : {"/p_copper_bottom.gbr", "/p_outline.gbr", "/p_soldermask_top.gbr"})
    EXPECT_EQ(testing::GerbvComplaints(folder + name), "") << name;

  // The default prefix names the board when the document has several.
  const std::string second = FreshFolder("gerber-board");
  ASSERT_EQ(RunCliLine("gerber " + kDemo + " --out " + second + " --board 1 --kinds K1").Status, 0);
  // The board's name goes in brackets after the document name.
  EXPECT_TRUE(std::filesystem::exists(second + "/demo-[Four layers]_copper_top.gbr"));
  EXPECT_EQ(testing::OpenContoursInFolder(second), "");

  // Each of these is rejected as a usage error before file a is looked at.
  for (const char* args : {"gerber a --out b --kinds K9", "gerber a --out b --center-punch",
                           "gerber a --out b --mask-offsets 1,2", "gerber a --out b --smd-offset 10",
                           "gerber a --out b --smd-offset 0,1", "gerber a"})
    EXPECT_EQ(RunCliLine(args).Status, 1) << args;
}

TEST(CliOutput, DrillAndDrillList) {
  const std::string out = testing::TempPath("demo.drl");
  ASSERT_EQ(RunCliLine("drill " + kDemo + " -o " + out + " --format 3.3 --decimal-point --m71 --no-g90 --no-comments"
                   " --side bottom --no-vias").Status,
            0);
  const std::string text = FileContents(out);
  // With --m71 the M71 line follows M48 directly, and the first tool line begins T01C.
  EXPECT_EQ(text.substr(0, 14), "M48\r\nM71\r\nT01C");
  EXPECT_EQ(text.find("G90"), std::string::npos);
  // At least one line must start with a negative X.
  EXPECT_NE(text.find("\r\nX-"), std::string::npos);
  EXPECT_EQ(testing::GerbvComplaints(out), "");
  const CliRun list = RunCliLine("drill-list " + kDemo);
  ASSERT_EQ(list.Status, 0);
  // 3 + 3 + 22 + 4 = 32 drillings: counts right-aligned in four columns, sizes in mm with two
  // decimals.
  EXPECT_EQ(list.Out, "   3 x     0.60 mm\n   3 x     0.70 mm\n  22 x     0.80 mm\n   4 x     3.20 mm\n"
                      "----------------\n  32 drillings\n");
  for (const char* args : {"drill a", "drill a -o b --format 4.4", "drill a -o b --side left", "drill-list",
                           "drill-list a --bogus"})
    EXPECT_EQ(RunCliLine(args).Status, 1) << args;
  // A missing document gives status 2, not a usage error.
  EXPECT_EQ(RunCliLine("drill-list /nonexistent.lvk6").Status, 2);
}

}  // namespace
}  // namespace lumvek
