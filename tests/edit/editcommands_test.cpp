/*
 * Tests the commands that act on the selected elements of an ElementList: copy and paste through a
 * clipboard, delete, rotate, mirror, align, grid snap, layer changes, origin, off-board detection
 * and naming. A small Fixture appends elements and returns their index, so a test can wire
 * connections, groups, components and the Selected flag by position before it runs a command and
 * checks the list.
 */
#include "edit/editcommands.h"

#include <gtest/gtest.h>

#include "edit/rubberbands.h"
#include "edit/selectionrules.h"
#include "files/listcleaning.h"
#include "geometry/padshapes.h"
#include "model/components.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

// Builds a visible text in the given component with the role from form, plus one stroke: a
// vertical track 13000 long starting at the text position.
ElementPtr Label(const char* text, int form, uint16_t component, PointF at) {
  auto t = NewText(at, text, 13000, 1, 1, false, false, 0, LayerS1);
  t->SetRole(TextRole(form));
  t->SetTextVisible(true);
  t->Component = component;
  t->Strokes.push_back(MakeTrack(LayerS1, 4000, {at, {at.x, at.y + 13000}}));
  return t;
}

// Each element is held by pointer, so an element's address stays fixed as the list grows, and
// Connections taken through At stay valid.
struct Fixture {
  ElementList list;
  int Add(ElementPtr e) {
    list.push_back(std::move(e));
    return int(list.size()) - 1;
  }
  Element& At(int i) { return *list[i]; }
};

// Pads a and b are selected and c is not. The copy keeps a's link to b but drops the link to c,
// and the copies are not selected. The pasted groups are numbered 2 and then 3. The second paste's
// copies lie 200000 down and are linked copy to copy, and only that last placement is selected.
TEST(Clipboard, CopyKeepsInnerConnectionsAndPastedGroupsStayApart) {
  Fixture f;
  const int a = f.Add(NewPad({0, 0}, 9000, 4000, FormRound, LayerC1));
  const int b = f.Add(NewPad({50000, 0}, 9000, 4000, FormRound, LayerC1));
  const int c = f.Add(NewPad({90000, 0}, 9000, 4000, FormRound, LayerC1));
  f.At(a).Connections = {&f.At(b), &f.At(c)};
  f.At(b).Connections = {&f.At(a)};
  f.At(c).Connections = {&f.At(a)};
  AddGroup(f.At(a), 1);
  AddGroup(f.At(b), 1);
  f.At(a).Selected = f.At(b).Selected = 1;

  ElementList clipboard;
  CopySelection(f.list, clipboard);
  ASSERT_EQ(clipboard.size(), 2u);
  EXPECT_EQ(clipboard[0]->Connections, std::vector<Element*>{clipboard[1].get()}) << "the uncopied partner is dropped";
  EXPECT_FALSE(clipboard[0]->Selected);

  PlaceClipboard(f.list, clipboard, 0, -100000);
  PlaceClipboard(f.list, clipboard, 0, -200000);
  ASSERT_EQ(f.list.size(), 7u);
  EXPECT_EQ(f.list[3]->Groups, std::vector<int32_t>{2});
  EXPECT_EQ(f.list[5]->Groups, std::vector<int32_t>{3}) << "two pastes make two groups";
  EXPECT_EQ(f.list[5]->Y, -200000);
  EXPECT_EQ(f.list[5]->Connections, std::vector<Element*>{f.list[6].get()});
  EXPECT_EQ(SelectedIndices(f.list), (std::vector<int>{5, 6})) << "only the last placement is selected";
}

// Only one of the component's two pads is copied, together with its label, so both copies lose the
// component number and the label is no longer an id text.
TEST(Clipboard, PartlyCopiedComponentsBecomePlainElements) {
  Fixture f;
  const int pad = f.Add(NewPad({0, 0}, 9000, 4000, FormRound, LayerC1));
  f.Add(NewPad({20000, 0}, 9000, 4000, FormRound, LayerC1));
  const int id = f.Add(Label("R1", 1, 1, {0, 20000}));
  f.list[0]->Component = f.list[1]->Component = 1;
  f.At(pad).Selected = f.At(id).Selected = 1;
  ElementList clipboard;
  CopySelection(f.list, clipboard);
  ASSERT_EQ(clipboard.size(), 2u);
  EXPECT_EQ(clipboard[0]->Component, 0);
  EXPECT_EQ(clipboard[1]->Component, 0);
  EXPECT_FALSE(IsIdText(*clipboard[1]));
}

// The selected pad is the only element of component 1, so deleting it also removes both labels, 3
// elements in all, and the remaining pad's connection to it is cleared.
TEST(Delete, TheLastElementOfAComponentTakesItsLabels) {
  Fixture f;
  const int pad = f.Add(NewPad({0, 0}, 9000, 4000, FormRound, LayerC1));
  const int other = f.Add(NewPad({20000, 0}, 9000, 4000, FormRound, LayerC1));
  f.Add(Label("R1", 1, 1, {0, 20000}));
  f.Add(Label("10k", 2, 1, {0, 40000}));
  f.At(pad).Component = 1;
  f.At(other).Connections = {&f.At(pad)};
  f.At(pad).Selected = 1;
  EXPECT_EQ(DeleteSelection(f.list), 3u);
  ASSERT_EQ(f.list.size(), 1u);
  EXPECT_TRUE(f.list[0]->Connections.empty()) << "the partner forgets the deleted pad";
}

// The unselected pad still belongs to component 1, so the selected label stays and only the pad is
// deleted, giving a count of 1.
TEST(Delete, LabelsStayWhileTheComponentHasElements) {
  Fixture f;
  const int pad = f.Add(NewPad({0, 0}, 9000, 4000, FormRound, LayerC1));
  f.Add(NewPad({20000, 0}, 9000, 4000, FormRound, LayerC1));
  const int id = f.Add(Label("R1", 1, 1, {0, 20000}));
  f.list[0]->Component = f.list[1]->Component = 1;
  f.At(pad).Selected = f.At(id).Selected = 1;
  EXPECT_EQ(DeleteSelection(f.list), 1u);
  EXPECT_EQ(f.list.size(), 2u);
}

// With the whole component selected and the label set to 0 first, only ending 90 with flip set
// gives 270. The other angles, and 90 without flip, end at the given angle.
TEST(Rotate, TurnsAboutTheCentreAndKeepsLabelsReadable) {
  struct Case {
    double ending;  // the label's rotation after the command, before the turn
    bool flip;
    double expected;
  } cases[] = {{90, true, 270}, {0, true, 0}, {30, true, 30}, {270, true, 270}, {90, false, 90}};
  for (const Case& c : cases) {
    Fixture f;
    f.Add(NewPad({0, 0}, 9000, 4000, FormRound, LayerC1));
    f.Add(NewPad({20000, 0}, 9000, 4000, FormRound, LayerC1));
    const int id = f.Add(Label("R1", 1, 1, {0, 20000}));
    f.list[0]->Component = f.list[1]->Component = 1;
    for (auto& e : f.list) e->Selected = 1;
    f.At(id).SetTextRotation(0);
    RotateSelection(f.list, c.ending, c.flip, {});
    EXPECT_DOUBLE_EQ(f.At(id).TextRotation() / 1000.0, c.expected) << c.ending << " " << c.flip;
  }
}

// Pads at 0 and 20000 turn 90 degrees about their centre (10000,0), so b ends at x 10000 and 10000
// off the axis; the test does not fix the sign of y. With {1, false} as the last argument, the C1
// track's end at b follows it, while its far end and the C2 track stay.
TEST(Rotate, PadsTurnAboutTheSelectionCentreAndTracksFollow) {
  Fixture f;
  const int a = f.Add(NewPad({0, 0}, 9000, 4000, FormRound, LayerC1));
  const int b = f.Add(NewPad({20000, 0}, 9000, 4000, FormRound, LayerC1));
  const int track = f.Add(MakeTrack(LayerC1, 4000, {{20000, 0}, {80000, 0}}));
  const int elsewhere = f.Add(MakeTrack(LayerC2, 4000, {{20000, 0}, {80000, 0}}));
  f.At(a).Selected = f.At(b).Selected = 1;
  RotateSelection(f.list, 90, false, {1, false});
  EXPECT_NEAR(f.At(b).X, 10000, 1);
  EXPECT_NEAR(std::abs(f.At(b).Y), 10000, 1);
  EXPECT_NEAR(f.At(track).Points[0].x, f.At(b).X, 1);
  EXPECT_NEAR(f.At(track).Points[0].y, f.At(b).Y, 1);
  EXPECT_EQ(f.At(track).Points[1], (PointF{80000, 0})) << "only the attached node moves";
  EXPECT_EQ(f.At(elsewhere).Points[0], (PointF{20000, 0})) << "a track on another layer stays";
}

// For a pad of outer diameter 10000, level 0 finds no nodes, level 1 finds one and level 2 finds
// both. The node at 6000 lies on a track of width 2000 whose edge reaches the ring at 5000.
TEST(RubberBands, LevelsDecideWhichNodesAttach) {
  Fixture f;
  const int pad = f.Add(NewPad({0, 0}, 10000, 4000, FormRound, LayerC1));
  f.Add(MakeTrack(LayerC1, 2000, {{6000, 0}, {50000, 0}}));  // touches the ring, far from the centre
  f.Add(MakeTrack(LayerC1, 2000, {{500, 0}, {0, 50000}}));   // at the centre
  f.At(pad).Selected = 1;
  EXPECT_TRUE(FindRubberBandNodes(f.list, 0, false).empty());
  EXPECT_EQ(FindRubberBandNodes(f.list, 1, false).size(), 1u);
  EXPECT_EQ(FindRubberBandNodes(f.list, 2, false).size(), 2u);
}

// The selection spans x 0 to 40000, so the horizontal mirror about 20000 swaps the pads' x values.
// The second mirror works about y -5000, which moves a from 0 to -10000.
TEST(Mirror, ReflectsAboutTheCentreLine) {
  Fixture f;
  const int a = f.Add(NewPad({0, 0}, 9000, 4000, FormRound, LayerC1));
  const int b = f.Add(NewPad({40000, -10000}, 9000, 4000, FormRound, LayerC1));
  f.At(a).Selected = f.At(b).Selected = 1;
  MirrorSelection(f.list, true, {});
  EXPECT_FLOAT_EQ(f.At(a).X, 40000);
  EXPECT_FLOAT_EQ(f.At(b).X, 0);
  MirrorSelection(f.list, false, {});
  EXPECT_FLOAT_EQ(f.At(a).Y, -10000);
}

// Top alignment moves b up 30000 to 0, and its group partner moves the same amount to -20000; a is
// already at the top. Left alignment then brings b to x 0.
TEST(Align, MovesWholeUnits) {
  Fixture f;
  const int a = f.Add(MakeTrack(LayerC1, 0, {{0, 0}, {10000, 0}}));
  const int b = f.Add(MakeTrack(LayerC1, 0, {{20000, -30000}, {30000, -30000}}));
  const int partner = f.Add(MakeTrack(LayerC1, 0, {{20000, -50000}, {30000, -50000}}));
  AddGroup(f.At(b), 1);
  AddGroup(f.At(partner), 1);
  f.At(a).Selected = f.At(b).Selected = 1;
  AlignSelection(f.list, Alignment::Top);
  EXPECT_FLOAT_EQ(f.At(b).Points[0].y, 0);
  EXPECT_FLOAT_EQ(f.At(partner).Points[0].y, -20000) << "the group moves together";
  AlignSelection(f.list, Alignment::Left);
  EXPECT_FLOAT_EQ(f.At(b).Points[0].x, 0);
}

// The grid of 25400 is measured from (1000,-1000). The pad is 25000 from the zero point, which
// rounds to 25400, so it moves +400 to 26400, its y goes from -1200 to -1000, and the track moves
// with it. The lone pad is 50000 from the zero point, which rounds to 50800, giving 51800.
TEST(SnapToGrid, UnitsSnapByTheirLastPad) {
  Fixture f;
  const int track = f.Add(MakeTrack(LayerC1, 4000, {{1000, -1000}, {30000, -1000}}));
  const int pad = f.Add(NewPad({26000, -1200}, 9000, 4000, FormRound, LayerC1));
  AddGroup(f.At(track), 1);
  AddGroup(f.At(pad), 1);
  const int lone = f.Add(NewPad({51000, -51000}, 9000, 4000, FormRound, LayerC1));
  for (auto& e : f.list) e->Selected = 1;
  SnapSelectionToGrid(f.list, 25400, {1000, -1000}, {});
  EXPECT_FLOAT_EQ(f.At(pad).X, 26400);
  EXPECT_FLOAT_EQ(f.At(pad).Y, -1000);
  EXPECT_FLOAT_EQ(f.At(track).Points[0].x, 1400) << "the unit moved with its pad";
  EXPECT_FLOAT_EQ(f.At(lone).X, 51800);
}

// Changing the board side moves the pad from C1 to C2 and the silk track from S2 to S1. Setting
// layer O clears the pad's through-plating and thermal flag.
TEST(Layers, BoardSideAndSetToLayer) {
  Fixture f;
  const int via = f.Add(NewPad({0, 0}, 9000, 4000, FormRound, LayerC1));
  f.At(via).ThroughPlated = 1;
  f.At(via).SetThermal(true);
  const int silk = f.Add(MakeTrack(LayerS2, 4000, {{0, 0}, {1, 1}}));
  f.At(via).Selected = f.At(silk).Selected = 1;
  ChangeBoardSide(f.list);
  EXPECT_EQ(f.At(via).Layer, LayerC2);
  EXPECT_EQ(f.At(silk).Layer, LayerS1);
  SetSelectionLayer(f.list, LayerO);
  EXPECT_EQ(f.At(via).Layer, LayerO);
  EXPECT_FALSE(f.At(via).ThroughPlated);
  EXPECT_FALSE(f.At(via).Thermal());
}

// On the absolute grid of 25400, 12000 rounds to 0 and -13000 to -25400. SetOrigin returns false
// the second time it is given the same point.
TEST(Origin, SnapsToTheAbsoluteGridAndReportsChanges) {
  Board board;
  board.Settings = NewBoardSettings(1000000, 1000000, false);
  EXPECT_EQ(SnapToAbsoluteGrid({12000, -13000}, 25400), (PointI{0, -25400}));
  EXPECT_TRUE(SetOrigin(board, {25400, -25400}));
  EXPECT_FALSE(SetOrigin(board, {25400, -25400}));
}

// The far track alone counts as outside. Once it shares a group with the track that touches the
// board, the unit touches the board and no longer counts.
TEST(OutsideBoard, OnlyUnitsWhollyOutsideCount) {
  Board board;
  board.Settings = NewBoardSettings(100000, 100000, false);
  board.Objects.push_back(MakeTrack(LayerC1, 4000, {{-5000, -5000}, {5000, -5000}}));
  EXPECT_FALSE(HasUnitsOutsideBoard(board));
  board.Objects.push_back(MakeTrack(LayerC1, 4000, {{200000, -5000}, {300000, -5000}}));
  EXPECT_TRUE(HasUnitsOutsideBoard(board));
  AddGroup(*board.Objects[0], 1);
  AddGroup(*board.Objects[1], 1);
  EXPECT_FALSE(HasUnitsOutsideBoard(board)) << "a unit touching the board stays";
}

// FirstSelectedName skips the unnamed first track and returns GND. Naming trims the spaces and
// applies the name to every selected element.
TEST(Name, NamesTheSelectionTrimmed) {
  Fixture f;
  f.Add(MakeTrack(LayerC1, 4000, {{0, 0}, {1, 1}}));
  f.Add(MakeTrack(LayerC1, 4000, {{0, 0}, {1, 1}}));
  f.list[1]->Name = "GND";
  for (auto& e : f.list) e->Selected = 1;
  EXPECT_EQ(FirstSelectedName(f.list), "GND");
  NameSelection(f.list, "  VCC ");
  EXPECT_EQ(f.list[0]->Name, "VCC");
  EXPECT_EQ(f.list[1]->Name, "VCC");
}

}  // namespace
}  // namespace lumvek
