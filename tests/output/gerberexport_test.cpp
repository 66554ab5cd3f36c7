/*
 * Exercises the Gerber exporter on small boards, in three ways. Most tests compare FileText for
 * one kind against exact text made of Header plus CrLf lines. Some feed the text to gerbv for
 * complaints, or render it and sample points given in millimetres. The last tests write whole sets
 * of files to a temporary folder: the write order, the stop on the first failure, and the
 * overwrite question. Every text made through Text also passes the open-region check, so a test
 * also fails when a G36/G37 contour is left open.
 */
#include "geometry/padshapes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "files/fileerror.h"
#include "output/gerberexport.h"
#include "output/gerbertesting.h"
#include "support/boards.h"
#include "support/fixtures.h"
#include "support/gerbercontours.h"
#include "support/gerbv.h"

namespace lumvek {
namespace {

using testing::CrLf;

using testing::SmallBoard;

// Appends the element to the board and returns the stored element, so a test can set Clearance,
// SolderMask and other fields after creating it.
Element& Add(Board& board, ElementPtr e) {
  board.Objects.push_back(std::move(e));
  return *board.Objects.back();
}

// Runs every exported text through the contour check, so each test that calls this also fails on a
// region that is not closed.
std::string Text(const Board& board, int kind, const GerberOptions& options = {}) {
  std::string text = GerberExport(board, options).FileText(kind);
  EXPECT_EQ(testing::OpenContours(text), "");
  return text;
}

// Writes the text and renders it with gerbv over the 20 × 10 mm board.
testing::Rendering Render(const std::string& text, const std::string& name) {
  // Written in binary so that the CRLF line ends reach gerbv unchanged; the 20 × 10 arguments are
  // the board's size in millimetres, matching SmallBoard's frame of X200000 by Y100000.
  const std::string path = testing::TempPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return testing::Rendering(path, 20, 10);
}

// The fixed opening of every file: absolute coordinates with leading zeros omitted, 3.4 digits in
// millimetres (so X200000 is 20.0000 mm, and one board unit is 1/10000 mm), then the layer name,
// G71 and linear mode.
std::string Header(const char* tag) { return CrLf({"%FSLAX34Y34*%", "%MOMM*%", tag, "G71*", "G01*"}); }

TEST(GerberExport, CopperWithGroundPlane) {
  Board board = SmallBoard();
  // The plane array is indexed from zero while layer numbers start at one; a nonzero entry makes
  // the copper file begin with the whole board as one dark region.
  board.Settings.GroundPlane[LayerC1 - 1] = 1;
  Element& pad = Add(board, NewPad({50000, -50000}, 8000, 4000, FormRound, LayerC1));
  // 4000 units is 0.4 mm, so the cleared disc D10 is 1.6 + 2 × 0.4 = 2.4 mm across.
  pad.Clearance = 4000;
  pad.SetThermal(true);                // thermal …
  SetThermalMask(pad, 0x04, LayerC1);  // … with the spoke to the right
  Element& track = Add(board, NewTrack(2000, LayerC1));
  track.Clearance = 3000;
  AddPoint(track, {100000, -20000});
  AddPoint(track, {150000, -20000});
  Element& cutout = Add(board, NewZone(0, LayerC1));
  cutout.Cutout = 1;
  for (PointF p : {PointF{160000, -60000}, PointF{190000, -60000}, PointF{190000, -90000}}) AddPoint(cutout, p);
  const std::string text = Text(board, GerberCopperTop);
  // Output Y is board y plus the 100000 height: the pad at −50000 gives Y50000 and the track at
  // −20000 gives Y80000. The cleared track aperture D11 is 0.2 + 2 × 0.3 = 0.8 mm. The order
  // matters: the plane is drawn dark, then the clearances are erased (LPC), then the spoke and the
  // elements are drawn dark again on top.
  EXPECT_EQ(text, Header("%LNCOPPER_TOP*%") +
                      CrLf({"%ADD10C,2.400*%", "%ADD11C,0.800*%", "%ADD12C,0.533*%", "%ADD13C,1.600*%",
                            "%ADD14C,0.200*%", "%LPD*%",
                            // the board as one region of copper
                            "G36*", "X0Y100000D02*", "X200000Y100000D01*", "X200000Y0D01*", "X0Y0D01*",
                            "X0Y100000D01*", "G37*",
                            // cleared: the pad and the track grown by their clearance, the cut-out as it is
                            "%LPC*%", "X50000Y50000D02*", "G54D10*", "D03*", "G54D11*", "X100000Y80000D02*",
                            "X150000Y80000D01*", "G36*", "X160000Y40000D02*", "X190000Y40000D01*",
                            "X190000Y10000D01*", "X160000Y40000D01*", "G37*",
                            // back to copper: the spoke
                            "%LPD*%", "G54D12*", "G36*", "X50000Y52667D02*", "X62500Y52667D01*",
                            "X62500Y47333D01*", "X50000Y47333D01*", "X50000Y52667D01*", "G37*",
                            // the elements themselves
                            "X50000Y50000D02*", "G54D13*", "D03*", "G54D14*", "X100000Y80000D02*",
                            "X150000Y80000D01*", "M02*"}));
  EXPECT_EQ(testing::GerbvComplaintsAbout(text, "plane.gbr"), "");
  const auto picture = Render(text, "plane.gbr");
  ASSERT_TRUE(picture.Valid());
  EXPECT_TRUE(picture.Inked(2, 2));       // plane
  EXPECT_TRUE(picture.Inked(5, 5));       // pad
  // 1.0 mm below the pad centre: outside the 0.8 mm pad radius but inside the 1.2 mm cleared
  // radius.
  EXPECT_FALSE(picture.Inked(5, 4.0));    // clearance below the pad
  EXPECT_TRUE(picture.Inked(6.0, 5));     // spoke to the right
  // 0.25 mm from the track's centre line: past its 0.1 mm half-width, within the 0.4 mm cleared
  // half-width.
  EXPECT_FALSE(picture.Inked(12, 8.25));  // clearance beside the track
  EXPECT_TRUE(picture.Inked(12, 8));      // track
  // (18, 3.5) lies inside the cut-out triangle (16, 4), (19, 4), (19, 1), while (17, 2) lies on
  // the far side of its slanted edge.
  EXPECT_FALSE(picture.Inked(18, 3.5));   // cut-out
  EXPECT_TRUE(picture.Inked(17, 2));      // plane beside the cut-out's slanted edge
}

TEST(GerberExport, SolderMaskGrowsEachKindByItsOffset) {
  Board board = SmallBoard();
  Add(board, NewPad({50000, -50000}, 8000, 4000, FormRound, LayerC1));             // 0.30 mm
  Add(board, NewSmdPad({100000, -50000}, 15000, 6000, LayerC1));                   // 0.10 mm
  Add(board, NewSmdPad({150000, -50000}, 15000, 6000, LayerC1)).SolderMask = 0;    // no opening
  Add(board, NewPad({50000, -80000}, 8000, 8000, FormRound, LayerC1));             // bare hole: none
  Element& track = Add(board, NewTrack(2000, LayerC1));                            // not in the mask …
  AddPoint(track, {10000, -10000});
  AddPoint(track, {20000, -10000});
  Element& circle = Add(board, NewCircle({150000, -20000}, 5000, 4000, LayerC1));  // … unless flagged
  circle.SolderMask = 1;
  Element& opening = Add(board, NewZone(4000, LayerC1));  // a solder-mask cut-out: a bare region
  opening.MaskCutout = 1;
  for (PointF p : {PointF{170000, -70000}, PointF{190000, -70000}, PointF{190000, -90000}}) AddPoint(opening, p);
  GerberOptions options;
  const std::string text = Text(board, GerberMaskTop, options);
  // Pad 1.6 + 2 × 0.3 = 2.2 mm; the SMD pad 1.5 × 0.6 grows by 0.1 per side to 1.7 × 0.8. The
  // flagged circle's arc goes through D12, and the mask cut-out zone comes out as a bare G36
  // region.
  EXPECT_EQ(text, Header("%LNSOLDERMASK_TOP*%") +
                      CrLf({"%ADD10C,2.200*%", "%ADD11R,1.700X0.800*%", "%ADD12C,0.300*%", "%LPD*%",
                            "X50000Y50000D02*", "G54D10*", "D03*", "X100000Y50000D02*", "G54D11*", "D03*", "G54D12*",
                            "G75*", "G01X154500Y80000D02*", "G03X154500Y80000I-4500J0D01*", "G01*", "G36*",
                            "X170000Y30000D02*", "X190000Y30000D01*", "X190000Y10000D01*", "X170000Y30000D01*",
                            "G37*", "M02*"}));
  EXPECT_EQ(testing::GerbvComplaintsAbout(text, "mask.gbr"), "");
  // The cut-out zone never reaches copper.
  EXPECT_EQ(Text(board, GerberCopperTop).find("X170000Y30000"), std::string::npos);

  // Unchecked kinds keep their size; inverted output clears openings from the board.
  options.MaskPads = false;
  options.MaskOthers = false;
  options.MaskSmdOffsetMm = -0.05;
  options.InvertedMask = true;
  // The board is drawn dark first and the openings are then erased with LPC. Pads keep their 1.6
  // mm, and the SMD pad shrinks by 0.05 per side to 1.4 × 0.5.
  const std::string inverted = Text(board, GerberMaskTop, options);
  EXPECT_EQ(inverted, Header("%LNSOLDERMASK_TOP*%") +
                          CrLf({"%ADD10C,1.600*%", "%ADD11R,1.400X0.500*%", "%ADD12C,0.100*%", "%LPD*%", "G36*",
                                "X0Y100000D02*", "X200000Y100000D01*", "X200000Y0D01*", "X0Y0D01*", "X0Y100000D01*",
                                "G37*", "%LPC*%", "X50000Y50000D02*", "G54D10*", "D03*", "X100000Y50000D02*",
                                "G54D11*", "D03*", "G54D12*", "G75*", "G01X154500Y80000D02*",
                                "G03X154500Y80000I-4500J0D01*", "G01*", "G36*", "X170000Y30000D02*",
                                "X190000Y30000D01*", "X190000Y10000D01*", "X170000Y30000D01*", "G37*", "M02*"}));
  EXPECT_EQ(testing::GerbvComplaintsAbout(inverted, "mask-inverted.gbr"), "");
  const auto picture = Render(inverted, "mask-inverted.gbr");
  // (2, 5) is plain board, so it stays covered; (18.5, 2.5) lies inside the cut-out triangle (17,
  // 3), (19, 3), (19, 1).
  EXPECT_TRUE(picture.Inked(2, 5));
  EXPECT_FALSE(picture.Inked(5, 5));      // pad opening
  EXPECT_TRUE(picture.Inked(15, 5));      // the SMD pad without mask flag is covered
  EXPECT_FALSE(picture.Inked(18.5, 2.5)); // cut-out zone
}

TEST(GerberExport, SmdMaskOffsetKeepsAtLeastFiftyMicrometres) {
  const struct {
    double offsetMm;
    const char* aperture;
  } cases[] = {
      {0, "%ADD10R,1.500X0.600*%"},
      {0.1, "%ADD10R,1.700X0.800*%"},
      {-0.2, "%ADD10R,1.100X0.200*%"},
      // −1 mm is first limited for the 0.6 mm side: 0.05 × 0.95 mm.
      {-1, "%ADD10R,0.950X0.050*%"},
  };
  for (const auto& c : cases) {
    Board board = SmallBoard();
    Add(board, NewSmdPad({100000, -50000}, 15000, 6000, LayerC2));
    // The same pad on the top copper layer must not add a second aperture to the bottom SMD mask.
    Add(board, NewSmdPad({100000, -50000}, 15000, 6000, LayerC1));  // other side: not in this file
    GerberOptions options;
    options.SmdMaskOffsetMm = c.offsetMm;
    EXPECT_EQ(Text(board, GerberSmdMaskBottom, options),
              Header("%LNSMDMASK_BOTTOM*%") +
                  CrLf({c.aperture, "%LPD*%", "X100000Y50000D02*", "G54D10*", "D03*", "M02*"}))
        << c.offsetMm;
  }
  // Arguments are the offset and the two pad sides in board units. The offset is cut so that the
  // smaller side keeps 500 units (0.05 mm): 6000 − 2 × 2750 = 500, whichever order the sides come
  // in.
  EXPECT_EQ(LimitedSmdMaskOffset(-10000, 6000, 15000), -2750);
  EXPECT_EQ(LimitedSmdMaskOffset(-10000, 15000, 6000), -2750);
  // 400 + 2 × 50 = 500, so a pad already below the minimum is grown up to it.
  EXPECT_EQ(LimitedSmdMaskOffset(-10000, 400, 15000), 50);  // already smaller: the limit even grows it
  // A positive offset is returned as given.
  EXPECT_EQ(LimitedSmdMaskOffset(3000, 400, 400), 3000);
}

TEST(GerberExport, PunchedDrillHolesEndTheCopperFile) {
  Board board = SmallBoard();
  Add(board, NewPad({50000, -50000}, 8000, 4000, FormRound, LayerC2));
  Element& via = Add(board, NewPad({100000, -50000}, 6000, 1500, FormSquare, LayerC1));
  via.ThroughPlated = 1;  // a through pad belongs to both copper layers
  Add(board, NewSmdPad({150000, -50000}, 15000, 6000, LayerC2));
  GerberOptions options;
  options.PunchDrills = true;
  const std::string text = Text(board, GerberCopperBottom, options);
  // The square through pad with half-side 6000 is written as a region from 94000 to 106000. After
  // the elements, the AUGENFREISTANZEN layer name and LPC flash the drills in clear: 4000 becomes
  // a 0.8 mm hole and 1500 a 0.3 mm hole.
  EXPECT_EQ(text, Header("%LNCOPPER_BOTTOM*%") +
                      CrLf({"%ADD10C,1.600*%", "%ADD11R,1.500X0.600*%", "%ADD12C,0.800*%", "%ADD13C,0.300*%",
                            "%LPD*%", "X50000Y50000D02*", "G54D10*", "D03*", "G36*", "X94000Y56000D02*",
                            "X106000Y56000D01*", "X106000Y44000D01*", "X94000Y44000D01*", "X94000Y56000D01*", "G37*",
                            "X150000Y50000D02*", "G54D11*", "D03*", "%LNAUGENFREISTANZEN*%", "%LPC*%",
                            "X50000Y50000D02*", "G54D12*", "D03*", "X100000Y50000D02*", "G54D13*", "D03*", "M02*"}));
  EXPECT_EQ(testing::GerbvComplaintsAbout(text, "punched.gbr"), "");
  const auto picture = Render(text, "punched.gbr");
  // The pad centre falls inside the 0.4 mm drill radius; 5.6 mm lies past the drill but within the
  // 0.8 mm pad radius.
  EXPECT_FALSE(picture.Inked(5, 5));
  EXPECT_TRUE(picture.Inked(5.6, 5));
  // A center punch is a 0.3 mm mark whatever the drill.
  options.CenterPunch = true;
  const std::string punched = Text(board, GerberCopperBottom, options);
  // With center punching on, both holes reuse D12 instead of an aperture of their own drill size.
  EXPECT_NE(punched.find(CrLf({"%LNAUGENFREISTANZEN*%", "%LPC*%", "X50000Y50000D02*", "G54D12*", "D03*",
                               "X100000Y50000D02*", "G54D12*", "D03*", "M02*"})),
            std::string::npos);
  EXPECT_NE(punched.find("%ADD12C,0.300*%"), std::string::npos);
}

TEST(GerberExport, UserOriginInTheMiddleGivesNegativeCoordinatesAndMirrorsAboutIt) {
  Board board = SmallBoard();
  board.Settings.ZeroX = 100000;  // the board's centre
  board.Settings.ZeroY = -50000;
  Add(board, NewPad({50000, -80000}, 8000, 4000, FormRound, LayerC1));
  Element& track = Add(board, NewTrack(2000, LayerS1));
  AddPoint(track, {150000, -20000});
  AddPoint(track, {180000, -20000});
  // X = 50000 − 100000 = −50000 and Y = −80000 − (−50000) = −30000. The track is on a silk layer,
  // so it is absent from copper.
  EXPECT_EQ(Text(board, GerberCopperTop),
            Header("%LNCOPPER_TOP*%") +
                CrLf({"%ADD10C,1.600*%", "%LPD*%", "X-50000Y-30000D02*", "G54D10*", "D03*", "M02*"}));
  GerberOptions options;
  options.Mirror = true;
  // Mirrored about the zero point: x 150000 becomes −(150000 − 100000) = −50000 and 180000 becomes
  // −80000, while Y −20000 − (−50000) = 30000.
  EXPECT_EQ(Text(board, GerberSilkTop, options),
            Header("%LNSILK_TOP*%") +
                CrLf({"%ADD10C,0.200*%", "%LPD*%", "G54D10*", "X-50000Y30000D02*", "X-80000Y30000D01*", "M02*"}));
  // The frame runs round the board about the zero point.
  EXPECT_EQ(Text(board, GerberOutline),
            Header("%LNOUTLINE*%") + CrLf({"%ADD10C,0.002*%", "%LPD*%", "G54D10*", "X-100000Y50000D02*",
                                           "X100000Y50000D01*", "X100000Y-50000D01*", "X-100000Y-50000D01*",
                                           "X-100000Y50000D01*", "M02*"}));
  // Without the origin the board keeps its lower-left corner at (0, 0) and
  // mirrors about its width.
  options.UseOrigin = false;
  // Mirrored about the width instead: 200000 − 150000 = 50000 and 200000 − 180000 = 20000.
  EXPECT_EQ(Text(board, GerberSilkTop, options),
            Header("%LNSILK_TOP*%") +
                CrLf({"%ADD10C,0.200*%", "%LPD*%", "G54D10*", "X50000Y80000D02*", "X20000Y80000D01*", "M02*"}));
  // The board itself has not moved.
  EXPECT_EQ(board.Objects[0]->X, 50000);
  EXPECT_EQ(board.Objects[1]->Points[0].y, -20000);
}

TEST(GerberExport, OutlineFrameIsProposedOnlyForAnEmptyOutlineLayer) {
  Board board = SmallBoard();
  // With nothing on the outline layer a frame round the board is proposed, and it is drawn with
  // the 0.002 mm aperture.
  EXPECT_TRUE(OutlineFrameDefault(board));
  const std::string text = Text(board, GerberOutline);
  EXPECT_EQ(text, Header("%LNOUTLINE*%") + CrLf({"%ADD10C,0.002*%", "%LPD*%", "G54D10*", "X0Y100000D02*",
                                                 "X200000Y100000D01*", "X200000Y0D01*", "X0Y0D01*",
                                                 "X0Y100000D01*", "M02*"}));
  EXPECT_EQ(testing::GerbvComplaintsAbout(text, "outline.gbr"), "");
  Element& edge = Add(board, NewTrack(2000, LayerO));
  AddPoint(edge, {0, 0});
  AddPoint(edge, {200000, 0});
  // One outline track turns the proposal off; with Frame off, only that track appears, with its
  // own 0.2 mm width.
  EXPECT_FALSE(OutlineFrameDefault(board));
  GerberOptions options;
  options.Frame = false;
  EXPECT_EQ(Text(board, GerberOutline, options),
            Header("%LNOUTLINE*%") +
                CrLf({"%ADD10C,0.200*%", "%LPD*%", "G54D10*", "X0Y100000D02*", "X200000Y100000D01*", "M02*"}));
}

TEST(GerberExport, EnabledKindsFollowTheBoardsContent) {
  Board board = SmallBoard();
  // One digit per entry of EnabledGerberKinds, in the order the function returns them.
  auto enabled = [&] {
    std::string s;
    for (bool b : EnabledGerberKinds(board)) s += b ? '1' : '0';
    return s;
  };
  EXPECT_EQ(enabled(), "00000010000");
  Element& via = Add(board, NewPad({50000, -50000}, 8000, 4000, FormRound, LayerC1));
  via.ThroughPlated = 1;
  // A through-plated pad adds four kinds at once, as its comment names.
  EXPECT_EQ(enabled(), "11000011100");  // both copper layers, both masks
  board.Settings.Multilayer = 1;
  // Multilayer adds two more kinds.
  EXPECT_EQ(enabled(), "11001111100");
  Add(board, NewSmdPad({100000, -50000}, 15000, 6000, LayerC2)).SolderMask = 0;
  Add(board, NewCircle({100000, -50000}, 15000, 6000, LayerS2));
  // The SMD pad without mask opening and the circle on the second silk layer each enable one more
  // kind.
  EXPECT_EQ(enabled(), "11011111101");
}

TEST(GerberExport, FileNames) {
  // Outer spaces are trimmed, inner spaces kept, and ':' and '/' become '_'.
  EXPECT_EQ(SanitizeFileName("  Main: A/B "), "Main_ A_B");
  EXPECT_EQ(SanitizeFileName("<>:\"/\\~?*|ok"), "__________ok");
  LayoutDocument doc;
  doc.FileName = "/home/me/boards/amp.v2.lvk6";
  doc.Boards.push_back(std::make_unique<Board>());
  doc.Boards[0]->Name = "Main: A/B";
  // Only the last extension of the document's file name is dropped. A single board adds no name.
  EXPECT_EQ(GerberPrefix(doc, 0), "amp.v2");
  doc.Boards.push_back(std::make_unique<Board>());
  // With two boards, board 0's sanitized name is appended in brackets; the second board's empty
  // name is never used here.
  EXPECT_EQ(GerberPrefix(doc, 0), "amp.v2-[Main_ A_B]");
  EXPECT_EQ(GerberKindOfKey("smd2"), GerberSmdMaskBottom);
  // An unknown key yields 0, which is no kind.
  EXPECT_EQ(GerberKindOfKey("X"), 0);
}

TEST(GerberExport, AllLayersAreWrittenCompleteOrNotAtAll) {
  Board board = SmallBoard();
  // Moves the zero point so that the check below can show that exporting left element coordinates
  // unchanged.
  board.Settings.ZeroX = 100000;
  Add(board, NewPad({50000, -50000}, 8000, 4000, FormRound, LayerC1)).ThroughPlated = 1;
  Add(board, NewCircle({100000, -50000}, 15000, 6000, LayerS1));
  const std::string folder = testing::TempPath("all-layers");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Six files: both copper layers and both masks from the through pad, silk from the circle, and
  // the outline.
  const auto written = ExportAllLayers(board, "amp", folder, GerberOptions{});
  std::vector<std::string> names;
  for (const auto& p : written) names.push_back(std::filesystem::path(p).filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"amp_copper_top.gbr", "amp_copper_bottom.gbr", "amp_silkscreen_top.gbr",
                                             "amp_outline.gbr", "amp_soldermask_top.gbr",
                                             "amp_soldermask_bottom.gbr"}));
  for (const auto& p : written) EXPECT_EQ(testing::GerbvComplaints(p), "") << p;

  // A target that cannot be replaced (a folder of that name) ends the run:
  // the files before it are complete, nothing is left half-written and the
  // board has not moved.
  std::filesystem::remove_all(folder);
  // A non-empty folder at the silkscreen target's path blocks that file.
  std::filesystem::create_directories(folder + "/amp_silkscreen_top.gbr/x");
  GerberOptions options;
  options.Kinds = EnabledGerberKinds(board);
  GerberNames namesByKind;
  for (int k = 0; k < GerberKindCount; ++k) namesByKind[k] = "amp" + DefaultGerberSuffixes()[k];
  GerberExport exporter(board, options);
  EXPECT_THROW(exporter.WriteFiles(folder, namesByKind), FileError);
  // Copper top and bottom come before silkscreen in the write order, so those two are finished
  // when the error is thrown.
  EXPECT_EQ(exporter.Written().size(), 2u);
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++entries;
  }
  // No temporary or partial file remains beside the two finished files and the blocking folder.
  EXPECT_EQ(entries, 3u);  // two files and the folder in the way
  EXPECT_EQ(board.Objects[0]->X, 50000);

  // A missing folder writes nothing.
  EXPECT_THROW(exporter.WriteFiles(folder + "/missing", namesByKind), FileError);

  // Asked about existing files, a "no" skips just that file.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/amp_copper_top.gbr") << "keep";
  std::vector<std::string> asked;
  // The callback is asked only for targets that already exist; returning false skips that one file
  // and the run goes on.
  exporter.WriteFiles(folder, namesByKind, [&](const std::string& path) {
    asked.push_back(std::filesystem::path(path).filename().string());
    return false;
  });
  EXPECT_EQ(asked, std::vector<std::string>{"amp_copper_top.gbr"});
  // Five of the six files. The two from the failed run are not added, so Written reports only the
  // latest call.
  EXPECT_EQ(exporter.Written().size(), 5u);
  std::ifstream kept(folder + "/amp_copper_top.gbr");
  // The skipped file keeps its old content.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

TEST(GerberExport, GerbvReadsEveryKindOfTheFixtureBoardsWithEveryOption) {
  // Every element kind, a ground plane, and a four-layer board; each option
  // set writes all eleven kinds. (The fixture's outline track has width 0 and
  // is drawn with a zero-size aperture, which Gerber allows.)
  LayoutDocument doc = testing::MakeFixtureDocument();
  GerberOptions plain;
  GerberOptions everything;
  everything.Mirror = true;
  everything.PunchDrills = true;
  everything.CenterPunch = true;
  everything.InvertedMask = true;
  everything.InvertedSmdMask = true;
  everything.MaskPadOffsetMm = -0.1;
  // Far beyond any pad size, so the 0.05 mm limit applies to every SMD pad.
  everything.SmdMaskOffsetMm = -9.99;
  GerberOptions punched;
  punched.PunchDrills = true;
  punched.UseOrigin = false;
  punched.Mirror = true;
  int checked = 0;
  for (auto& board : doc.Boards) {
    // Integer division places the zero point a third of the way across, inside the board, so
    // coordinates of both signs appear.
    board->Settings.ZeroX = board->Settings.Width / 3;  // zero point inside the board
    for (const GerberOptions& options : {plain, everything, punched}) {
      GerberExport exporter(*board, options);
      for (int kind = 1; kind <= GerberKindCount; ++kind) {
        const std::string text = exporter.FileText(kind);
        // The running counter gives each board, option set and kind a file name of its own.
        const std::string name = "fixture-" + std::to_string(checked++) + ".gbr";
        EXPECT_EQ(testing::GerbvComplaintsAbout(text, name), "") << name << "\n" << text;
      }
    }
  }
}

}  // namespace
}  // namespace lumvek
