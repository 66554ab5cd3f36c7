#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "check/designrules.h"
#include "model/element.h"
#include "output/gerberexport.h"
#include "support/boards.h"
#include "support/fixtures.h"
#include "support/gerbv.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

DrcSettings CopperOnly() {
  DrcSettings s;
  s.DrillGap = s.DrillMin = s.DrillMax = s.TrackMin = s.RingMin = s.SilkscreenMin = s.SilkscreenOnPads =
      s.HolesInSmdPads = s.PadsWithoutMask = s.MaskOutsidePads = false;
  return s;  // copper 0.15 mm
}

std::string Kinds(const std::vector<Violation>& found) {
  std::string s;
  for (const Violation& v : found) s += (s.empty() ? "" : " ") + std::string(ViolationKeyword(v.Kind));
  return s;
}

// A thermal pad at (5, −5) with one spoke to the right on the layer; the
// spoke ends 0.8 + 0.4 + 0.05 mm from the centre, at x = 6.25 mm. A vertical
// track of 0.2 mm (clearance 0.4 mm) with its left edge at trackEdge.
Board SpokeBoard(int layer, double trackEdge) {
  Board board = testing::SmallBoard();
  board.Settings.GroundPlane[layer - 1] = 1;
  if (layer == LayerI1) board.Settings.Multilayer = 1;
  BoardBuilder b(board);
  Element& pad = b.Pad(AtMm(5, -5), Mm(0.8), Mm(0.4), FormRound, layer == LayerI1 ? LayerC1 : layer, layer == LayerI1);
  pad.SetThermal(true);
  SetThermalMask(pad, 0x04, layer);
  b.Track(layer, IntMm(0.2), {AtMm(trackEdge + 0.1, -8), AtMm(trackEdge + 0.1, -2)});
  return board;
}

TEST(PlaneClearance, SpokesArePlaneCopper) {
  struct Case {
    const char* Name;
    int Layer;
    double TrackEdge;
    bool HideLayer;
    bool GroundTheTrack;  // a thermal pad at the track's lower end joins it to the plane
    const char* Expected;
  };
  for (const Case& c : {Case{"spoke touching a track", LayerC1, 6.2, false, false, "plane-short"},
                        Case{"spoke 0.05 mm clear", LayerC1, 6.3, false, false, "plane-distance"},
                        Case{"spoke well clear", LayerC1, 6.5, false, false, ""},
                        Case{"hidden I1 keeps its spokes", LayerI1, 6.2, true, false, "plane-short"},
                        Case{"spoke touching a grounded track", LayerC1, 6.2, false, true, ""},
                        Case{"spoke near a grounded track", LayerC1, 6.3, false, true, ""},
                        Case{"spoke touching a grounded track on I1", LayerI1, 6.2, false, true, ""}}) {
    Board board = SpokeBoard(c.Layer, c.TrackEdge);
    if (c.HideLayer) board.Settings.Visible[c.Layer - 1] = 0;
    if (c.GroundTheTrack) {
      BoardBuilder b(board);
      Element& ground = b.Pad(AtMm(c.TrackEdge + 0.1, -8), Mm(0.8), Mm(0.4), FormRound,
                              c.Layer == LayerI1 ? LayerC1 : c.Layer, c.Layer == LayerI1);
      ground.SetThermal(true);
      SetThermalMask(ground, 0x04, c.Layer);
    }
    const auto found = CheckDesignRules(board, CopperOnly(), CompleteCheckArea(board.Settings));
    EXPECT_EQ(Kinds(found), c.Expected) << c.Name;
    if (!found.empty()) {
      EXPECT_EQ(found[0].Elements, (std::vector<int>{0, 1})) << c.Name;
      EXPECT_EQ(found[0].Layer, c.Layer) << c.Name;
    }
  }
}

// A track leaving a thermal pad along its spoke is in the pad's group, which
// joins the plane: the spoke meeting it is no short.
TEST(PlaneClearance, ASpokeMeetingCopperOfItsOwnGroupIsNoShort) {
  for (const int layer : {LayerC1, LayerI1}) {
    Board board = testing::SmallBoard();
    board.Settings.GroundPlane[layer - 1] = 1;
    if (layer == LayerI1) board.Settings.Multilayer = 1;
    BoardBuilder b(board);
    Element& pad =
        b.Pad(AtMm(5, -5), Mm(0.8), Mm(0.4), FormRound, layer == LayerI1 ? LayerC1 : layer, layer == LayerI1);
    pad.SetThermal(true);
    SetThermalMask(pad, 0x04 | 0x01, layer);
    b.Track(layer, IntMm(0.2), {AtMm(5, -5), AtMm(9, -5)});
    b.Track(layer, IntMm(0.2), {AtMm(9, -5), AtMm(9, -9)});
    const auto found = CheckDesignRules(board, CopperOnly(), CompleteCheckArea(board.Settings));
    EXPECT_EQ(Kinds(found), "") << "layer " << layer;
  }
}

TEST(PlaneClearance, GerbvSeesTheShortAndTheGap) {
  ASSERT_TRUE(testing::GerbvAvailable());
  for (double edge : {6.2, 6.3}) {
    const Board board = SpokeBoard(LayerC1, edge);
    const std::string path = testing::TempPath("spoke.gbr");
    std::ofstream(path, std::ios::binary) << GerberExport(board, {}).FileText(GerberCopperTop);
    const testing::Rendering picture(path, 20, 10, 2400);
    ASSERT_TRUE(picture.Valid());
    // Gerber y = board y + 10 mm. Along the spoke from the pad into the track.
    bool joined = true;
    for (double x = 6.0; x <= 6.35; x += 0.01) joined = joined && picture.Inked(x, 5);
    EXPECT_EQ(joined, edge < 6.25) << edge;
    EXPECT_TRUE(picture.Inked(edge + 0.1, 5)) << "the track";
  }
}

TEST(PlaneClearance, IslandsAgainstTheUnionOfClearanceAreas) {
  for (bool selected : {false, true}) {
    Board board = testing::SmallBoard();
    board.Settings.GroundPlane[LayerC1 - 1] = 1;
    BoardBuilder b(board);
    // Two cut-outs side by side; together they hold both tracks, neither alone does.
    for (double x : {2.0, 5.0}) {
      Element& cut = b.Zone(LayerC1, 0, {AtMm(x, -7), AtMm(x + 4, -7), AtMm(x + 4, -3), AtMm(x, -3)});
      cut.Cutout = 1;
      cut.Selected = selected;
    }
    b.Track(LayerC1, IntMm(0.3), {AtMm(3, -5), AtMm(8, -5)}).Clearance = 0;      // deep inside: clean
    b.Track(LayerC1, IntMm(0.3), {AtMm(3, -3.2), AtMm(8, -3.2)}).Clearance = 0;  // 0.05 mm from the plane
    const auto found = CheckDesignRules(board, CopperOnly(), CompleteCheckArea(board.Settings));
    ASSERT_EQ(Kinds(found), "plane-distance") << selected;
    EXPECT_EQ(found[0].Elements, (std::vector<int>{3})) << selected;
    EXPECT_FALSE(found[0].Outlines.empty());
  }
}

TEST(PlaneClearance, ClearanceBelowTheRule) {
  for (double clearance : {0.1, 0.15}) {
    Board board = testing::SmallBoard();
    board.Settings.GroundPlane[LayerC1 - 1] = 1;
    BoardBuilder b(board);
    b.Track(LayerC1, IntMm(0.3), {AtMm(3, -5), AtMm(8, -5)}).Clearance = IntMm(clearance);
    const auto found = CheckDesignRules(board, CopperOnly(), CompleteCheckArea(board.Settings));
    EXPECT_EQ(Kinds(found), clearance < 0.15 ? "plane-distance" : "") << clearance;
  }
}

}  // namespace
}  // namespace lumvek
