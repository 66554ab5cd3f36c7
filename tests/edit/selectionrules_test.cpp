/*
 * Tests picking and selection on a board. Pick returns the index of the element under a point,
 * searching layers in an order set by the active layer, after the selected elements unless only
 * copper is asked for. The selection helpers set and read each element's Selected flag, spreading
 * it over groups and, for bounds and hidden labels, over components. They also cover select-all,
 * selection by name and frame selection.
 */
#include "edit/selectionrules.h"

#include <gtest/gtest.h>

#include "geometry/padshapes.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

constexpr double Zoom = 0.001;

// Add returns the new element's position in board.Objects, which is the index that Pick and
// SelectedIndices report.
struct TestBoard {
  Board board;
  TestBoard() { board.Settings = NewBoardSettings(1000000, 1000000, false); }
  int Add(ElementPtr e) {
    board.Objects.push_back(std::move(e));
    return int(board.Objects.size()) - 1;
  }
  Element& At(int i) { return *board.Objects[i]; }
};

// The point (100000,-100000) is covered by the pad, the track and later the silkscreen line. Each
// step changes one condition and checks which element wins: layer order, then selection, then the
// copper-only flag, then a hidden layer.
TEST(Pick, PrefersPadsSelectionAndSilkscreenAsTheLayerOrderSays) {
  TestBoard b;
  b.board.Settings.ActiveLayer = LayerC2;
  const int pad = b.Add(NewPad({100000, -100000}, 9000, 4000, FormRound, LayerC2));
  const int track = b.Add(MakeTrack(LayerC2, 4000, {{50000, -100000}, {150000, -100000}}));
  EXPECT_EQ(Pick(b.board, {100000, -100000}, Zoom), pad) << "a pad under a track on its layer wins";
  EXPECT_EQ(Pick(b.board, {70000, -100000}, Zoom), track);

  const int silk = b.Add(MakeTrack(LayerS1, 4000, {{100000, -50000}, {100000, -150000}}));
  EXPECT_EQ(Pick(b.board, {100000, -100000}, Zoom), silk) << "silkscreen comes before copper";

  b.At(track).Selected = 1;
  EXPECT_EQ(Pick(b.board, {100000, -100000}, Zoom), track) << "the selection is searched first";
  EXPECT_EQ(Pick(b.board, {100000, -100000}, Zoom, true), pad) << "copper only ignores selection and silkscreen";

  // Visible is indexed by layer number minus one.
  b.board.Settings.Visible[LayerS1 - 1] = 0;
  b.At(track).Selected = 0;
  EXPECT_EQ(Pick(b.board, {100000, -100000}, Zoom), pad) << "hidden layers are skipped";
  EXPECT_EQ(Pick(b.board, {900000, -900000}, Zoom), -1);
}

TEST(Pick, LayerOrders) {
  // Each array lists the seven layers in the order Pick searches them for that active layer. The
  // same entry, 7, leads every order shown.
  EXPECT_EQ(PickOrder(LayerS1), (std::array<int, 7>{7, 2, 4, 1, 3, 6, 5}));
  EXPECT_EQ(PickOrder(LayerS2), (std::array<int, 7>{7, 4, 2, 3, 1, 6, 5}));
  EXPECT_EQ(PickOrder(LayerI1), (std::array<int, 7>{7, 4, 2, 5, 6, 3, 1}));
  EXPECT_EQ(PickOrder(LayerI2), (std::array<int, 7>{7, 4, 2, 6, 5, 3, 1}));
  EXPECT_EQ(PickOrder(LayerO), (std::array<int, 7>{7, 2, 1, 5, 6, 4, 3}));
}

// Elements sharing group 1 are selected and deselected as one unit. The fourth argument selects
// only the named element. Selecting another element adds it to the selection rather than replacing
// it.
TEST(Selection, UnitsSelectTogetherUnlessAltIsHeld) {
  TestBoard b;
  const int a = b.Add(MakeTrack(LayerC1, 4000, {{0, 0}, {10000, 0}}));
  const int c = b.Add(MakeTrack(LayerC1, 4000, {{0, -20000}, {10000, -20000}}));
  const int lone = b.Add(MakeTrack(LayerC1, 4000, {{0, -40000}, {10000, -40000}}));
  AddGroup(b.At(a), 1);
  AddGroup(b.At(c), 1);
  SelectElement(b.board.Objects, a, true);
  EXPECT_EQ(SelectedIndices(b.board.Objects), (std::vector<int>{a, c}));
  SelectElement(b.board.Objects, c, false);
  EXPECT_TRUE(SelectedIndices(b.board.Objects).empty()) << "toggling one toggles the group";
  SelectElement(b.board.Objects, c, true, true);
  EXPECT_EQ(SelectedIndices(b.board.Objects), (std::vector<int>{c}));
  SelectElement(b.board.Objects, lone, true);
  EXPECT_EQ(SelectedIndices(b.board.Objects), (std::vector<int>{c, lone}));
}

// The ID text belongs to the pad's component but is hidden. Selecting the pad leaves it
// unselected, and IsSelectable rejects it outright.
TEST(Selection, HiddenLabelsAreNeverSelectedAlone) {
  TestBoard b;
  const int pad = b.Add(NewPad({0, 0}, 9000, 4000, FormRound, LayerC1));
  const int id = b.Add(NewText({0, 0}, "R1", 13000, 1, 1, false, false, 0, LayerS1));
  b.At(id).SetRole(TextRoleId);
  b.At(id).SetTextVisible(false);
  b.At(pad).Component = b.At(id).Component = 1;
  SelectElement(b.board.Objects, pad, true);
  EXPECT_EQ(SelectedIndices(b.board.Objects), (std::vector<int>{pad}));
  EXPECT_FALSE(IsSelectable(b.At(id), LayerView::Of(b.board.Settings)));
}

// With C2 hidden, SelectAll skips the C2 track but still takes the through-plated pad placed on
// C2. SelectByName then selects the two GND tracks. NameToSelect returns the element's own name
// for a valid index, and GND for -1.
TEST(Selection, SelectAllAndByName) {
  TestBoard b;
  const int top = b.Add(MakeTrack(LayerC1, 4000, {{0, 0}, {10000, 0}}));
  const int bottom = b.Add(MakeTrack(LayerC2, 4000, {{0, 0}, {10000, 0}}));
  const int via = b.Add(NewPad({0, 0}, 9000, 4000, FormRound, LayerC2));
  b.At(via).ThroughPlated = 1;
  b.board.Settings.Visible[LayerC2 - 1] = 0;
  SelectAll(b.board);
  EXPECT_EQ(SelectedIndices(b.board.Objects), (std::vector<int>{top, via})) << "a via shows on any copper layer";

  b.At(bottom).Name = "GND";
  b.At(top).Name = "GND";
  b.At(via).Name = "VCC";
  SelectByName(b.board.Objects, "GND");
  EXPECT_EQ(SelectedIndices(b.board.Objects), (std::vector<int>{top, bottom}));
  EXPECT_EQ(NameToSelect(b.board.Objects, via), "VCC");
  EXPECT_EQ(NameToSelect(b.board.Objects, -1), "GND");
}

// The frame spans x 10000 to 50000 and y -50000 to -10000. The first track lies inside it and the
// second crosses its right edge. The zone surrounds the frame and is left out, and the far track
// is outside.
TEST(Selection, FrameTakesInsideAndCrossingButNotSurrounding) {
  TestBoard b;
  const int inside = b.Add(MakeTrack(LayerC1, 4000, {{20000, -20000}, {30000, -20000}}));
  const int crossing = b.Add(MakeTrack(LayerC1, 4000, {{40000, -20000}, {90000, -20000}}));
  auto zone = NewZone(0, LayerC1);
  for (PointF p : {PointF{0, 0}, PointF{200000, 0}, PointF{200000, -200000}, PointF{0, -200000}}) AddPoint(*zone, p);
  b.Add(std::move(zone));
  b.Add(MakeTrack(LayerC1, 4000, {{300000, -20000}, {310000, -20000}}));
  FrameSelect(b.board, RectI{10000, -50000, 50000, -10000});
  EXPECT_EQ(SelectedIndices(b.board.Objects), (std::vector<int>{inside, crossing}));
}

TEST(Selection, BoundsLeaveOutTheLabelsOfCompleteComponents) {
  TestBoard b;
  const int pad = b.Add(NewPad({100000, -100000}, 10000, 4000, FormRound, LayerC1));
  const int id = b.Add(NewText({300000, -300000}, "R1", 13000, 1, 1, false, false, 0, LayerS1));
  b.At(id).SetRole(TextRoleId);
  b.At(id).SetTextVisible(true);
  b.At(id).Strokes.push_back(MakeTrack(LayerS1, 4000, {{300000, -300000}, {300000, -287000}}));
  b.At(pad).Component = b.At(id).Component = 1;
  SelectElement(b.board.Objects, pad, true);
  // With true, the bounds leave out the ID text and keep only the pad: 100000 plus or minus 10000
  // on each axis. With false, they reach the text's strokes near x = 300000.
  EXPECT_EQ(SelectionBounds(b.board.Objects, true), (RectI{90000, -110000, 110000, -90000}));
  EXPECT_GT(SelectionBounds(b.board.Objects, false).MaxX, 290000);
}

}  // namespace
}  // namespace lumvek
