/*
 * Exercises the edit tool through a fake host: click and frame selection, dragging elements, track
 * nodes, arc handles and the origin mark, arrow keys, node and element menus, double clicks, and
 * the hover feedback. Each case builds its own host, adding elements with the helpers below, so
 * list indices follow the order of those calls. Most checks also read the undo count. Each change
 * must add exactly one step; pure selection and gestures that end where they began add none.
 */
#include "editor/tools/edittool.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "editor/tools/fakehost.h"
#include "editor/tools/nodemenu.h"
#include "geometry/padshapes.h"
#include "geometry/queries.h"
#include "render/overlays.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

// A nonzero group puts the pad into that unit, and 0 leaves it alone. The pointer stays valid
// after later additions, because the list owns each element on the heap.
Element* AddPad(FakeHost& host, PointF at, int32_t group = 0) {
  host.List().push_back(NewPad(at, 8000, 3000, FormRound, LayerC1));
  if (group) AddGroup(*host.List().back(), group);
  return host.List().back().get();
}

// Any kind other than KindTrack gives a zone; the nodes replace whatever points the new element
// had.
Element* AddTrack(FakeHost& host, std::vector<PointF> nodes, int kind = KindTrack) {
  host.List().push_back(kind == KindTrack ? NewTrack(8000, LayerC1) : NewZone(8000, LayerC1));
  host.List().back()->Points = std::move(nodes);
  return host.List().back().get();
}

// Builds a node menu request directly, so commands can run without a right click.
NodeMenuRequest Request(int element, int node) {
  NodeMenuRequest request;
  request.Element = element;
  request.Node = node;
  return request;
}

TEST(EditTool, ClicksSelectUnitsShiftTogglesAltTakesOneElement) {
  const struct {
    const char* What;
    std::vector<std::pair<PointF, Qt::KeyboardModifiers>> Clicks;
    std::vector<bool> Selected;  // grouped pad A, grouped pad B, lone pad C
  } cases[] = {
      {"click", {{Mm(10, -10), Qt::NoModifier}}, {true, true, false}},
      {"alt click", {{Mm(10, -10), Qt::AltModifier}}, {true, false, false}},
      {"click, shift click", {{Mm(10, -10), Qt::NoModifier}, {Mm(30, -10), Qt::ShiftModifier}}, {true, true, true}},
      {"click, shift click same unit", {{Mm(10, -10), Qt::NoModifier}, {Mm(20, -10), Qt::ShiftModifier}},
       {false, false, false}},
      {"click, click elsewhere", {{Mm(10, -10), Qt::NoModifier}, {Mm(30, -10), Qt::NoModifier}},
       {false, false, true}},
      {"click, empty space", {{Mm(10, -10), Qt::NoModifier}, {Mm(50, -50), Qt::NoModifier}}, {false, false, false}},
      {"click, shift on empty space", {{Mm(10, -10), Qt::NoModifier}, {Mm(50, -50), Qt::ShiftModifier}},
       {true, true, false}},
  };
  // A fresh host per case keeps one case's selection from leaking into the next. Pads A and B
  // share group 1; C has none.
  for (const auto& c : cases) {
    FakeHost host;
    AddPad(host, Mm(10, -10), 1);
    AddPad(host, Mm(20, -10), 1);
    AddPad(host, Mm(30, -10));
    // Clicks are replayed in order with their modifiers. A shift click on the already selected
    // unit drops it, and a shift click on empty space keeps the selection.
    for (const auto& [at, modifiers] : c.Clicks) host.Click(at, Qt::LeftButton, modifiers);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(host.List()[i]->Selected != 0, c.Selected[i]) << c.What << ", pad " << i;
    EXPECT_EQ(host.UndoCount(), 0u) << "selecting changes nothing";
    EXPECT_FALSE(host.doc.Modified);
  }
}

TEST(EditTool, FrameSelectThenMoveStretchesAnUnselectedTrack) {
  FakeHost host;
  // With rubber banding on, the end of an unselected track that sits on a moved pad follows the
  // pad.
  host.switches.RubberBandLevel = 1;
  Element* pad = AddPad(host, Mm(20, -20));
  Element* track = AddTrack(host, {Mm(20, -20), Mm(50, -20)});
  Element* far = AddPad(host, Mm(80, -50));

  // The frame from (15, −15) to (25, −25) holds the pad and the track's first node, but nothing
  // near the far pad.
  host.Drag(Mm(15, -15), Mm(25, -25));
  EXPECT_TRUE(pad->Selected);
  EXPECT_TRUE(track->Selected) << "its outline crosses the frame";
  EXPECT_FALSE(far->Selected);
  EXPECT_FALSE(host.status.FrameDrag) << "the frame has ended";
  // The shift click takes only the track out of the selection; the pad stays selected.
  host.Click(Mm(40, -20), Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_FALSE(track->Selected);

  host.Drag(Mm(20, -20), Mm(25.1, -22.2));
  // Pointer travel of 5.1, −2.2 mm moves the pad by 5, −2 mm.
  EXPECT_EQ((PointF{pad->X, pad->Y}), Mm(25, -22)) << "whole grid steps";
  EXPECT_EQ(track->Points, (std::vector<PointF>{Mm(25, -22), Mm(50, -20)})) << "the attached end follows";
  EXPECT_FALSE(track->Selected);
  EXPECT_EQ(host.UndoCount(), 1u);
  EXPECT_TRUE(host.doc.Modified);

  host.Click(Mm(25, -22));
  EXPECT_EQ(host.UndoCount(), 1u) << "a click without a move records nothing";
}

TEST(EditTool, MovingAgainstTheBoardEdgeStopsThere) {
  FakeHost host;
  Element* pad = AddPad(host, Mm(20, -20));
  host.Click(Mm(20, -20));
  host.Drag(Mm(20, -20), Mm(-30, 10));
  // The board lies at x ≥ 0 and y ≤ 0, so the pad stops with its outer radius inside both edges.
  EXPECT_GE(pad->X, pad->OuterRadius());
  EXPECT_LE(pad->Y, -pad->OuterRadius());
  // The pad still moved left before it stopped.
  EXPECT_LT(pad->X, 20000.0f);
}

TEST(EditTool, NodesOfTheSelectedTrackAreDragged) {
  const struct {
    const char* What;
    PointF From, To;
    Qt::KeyboardModifiers Modifiers;
    std::vector<PointF> Nodes;
  } cases[] = {
      {"corner", Mm(30, -10), Mm(30.2, -19.9), Qt::NoModifier, {Mm(10, -10), Mm(30, -20), Mm(30, -30)}},
      {"segment middle inserts a node", Mm(20, -10), Mm(20, -15), Qt::NoModifier,
       {Mm(10, -10), Mm(20, -15), Mm(30, -10), Mm(30, -30)}},
      {"alt on a segment middle moves the segment", Mm(20, -10), Mm(20, -14), Qt::AltModifier,
       {Mm(10, -14), Mm(30, -14), Mm(30, -30)}},
      // Horizontal from the previous node, 45° to the next: the guide point
      // wins over the grid point (49, −10).
      {"alt guides to 45°", Mm(30, -10), Mm(49.45, -10.3), Qt::AltModifier, {Mm(10, -10), Mm(50, -10), Mm(30, -30)}},
  };
  for (const auto& c : cases) {
    FakeHost host;
    Element* track = AddTrack(host, {Mm(10, -10), Mm(30, -10), Mm(30, -30)});
    // A click on the first segment selects the track, so its nodes become draggable.
    host.Click(Mm(15, -10));
    ASSERT_TRUE(track->Selected);
    // In the Alt case the whole segment moves 4 mm down, so both of its nodes, including the
    // track's first, go to y = −14.
    host.Drag(c.From, c.To, c.Modifiers);
    EXPECT_EQ(track->Points, c.Nodes) << c.What;
    EXPECT_EQ(host.UndoCount(), 1u) << c.What;
  }
}

TEST(EditTool, ANewNodeLeftWhereItWasMadeIsNoNode) {
  FakeHost host;
  Element* track = AddTrack(host, {Mm(10, -10), Mm(30, -10)});
  host.Click(Mm(15, -10));
  // The pointer travels 0.05 mm each way; with no real move, no node is added and no step is
  // recorded.
  host.Drag(Mm(20, -10), Mm(20.05, -10.05));  // within 10 pixels of the press
  EXPECT_EQ(track->Points.size(), 2u);
  EXPECT_EQ(host.UndoCount(), 0u);
}

TEST(EditTool, RightClickOnANodeAsksForTheNodeMenu) {
  FakeHost host;
  AddPad(host, Mm(70, -40));
  Element* track = AddTrack(host, {Mm(10, -10), Mm(30, -10), Mm(30, -30)});
  // The pad is element 0, so the track is element 1, and its middle node is node 1.
  host.Click(Mm(30, -10), Qt::RightButton);
  ASSERT_EQ(host.nodeMenus.size(), 1u) << "a right click selects the track and finds its node";
  const NodeMenuRequest request = host.nodeMenus[0];
  EXPECT_EQ(request.Element, 1);
  EXPECT_EQ(request.Node, 1);
  // These are the menu choices expected for a middle node.
  EXPECT_EQ(NodeMenuItems(*track, request.Node),
            (NodeMenuChoices{.RemoveNode = true, .SplitTrack = true, .JoinTracks = false}));

  EXPECT_TRUE(RunNodeCommand(host, request, NodeCommand::RemoveNode));
  EXPECT_EQ(track->Points, (std::vector<PointF>{Mm(10, -10), Mm(30, -30)}));
  EXPECT_EQ(host.UndoCount(), 1u);
  // After the removal the track has two nodes; removing node 0 is refused and records nothing.
  EXPECT_FALSE(RunNodeCommand(host, Request(1, 0), NodeCommand::RemoveNode)) << "a track keeps two nodes";
  EXPECT_EQ(host.UndoCount(), 1u);

  // A right click on the pad selects it instead of the track and asks for the element menu.
  host.Click(Mm(70, -40), Qt::RightButton);
  ASSERT_EQ(host.elementMenus.size(), 1u);
  EXPECT_EQ(host.elementMenus[0].Element, 0);
  EXPECT_TRUE(host.List()[0]->Selected);
  EXPECT_FALSE(track->Selected);
  host.Click(Mm(90, -55), Qt::RightButton);
  ASSERT_EQ(host.elementMenus.size(), 2u);
  EXPECT_EQ(host.elementMenus[1].Element, -1) << "the context menu on empty space";
}

TEST(EditTool, JoiningWithoutAPartnerTellsSo) {
  FakeHost host;
  AddTrack(host, {Mm(10, -10), Mm(30, -10)});
  AddTrack(host, {Mm(30.19, -10), Mm(50, -10)});
  AddTrack(host, {Mm(10, -40), Mm(30, -40)});
  // The ends at x = 30 and 30.19 mm are 0.19 mm apart, close enough for the join; the two tracks
  // become one.
  EXPECT_TRUE(RunNodeCommand(host, Request(0, 1), NodeCommand::JoinTracks));
  EXPECT_EQ(OfKind(host.List(), KindTrack).size(), 2u);
  EXPECT_EQ(host.UndoCount(), 1u);
  // Node 1 of element 1 has no track end near it; the refusal is told as a single message and
  // records nothing.
  EXPECT_FALSE(RunNodeCommand(host, Request(1, 1), NodeCommand::JoinTracks));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.UndoCount(), 1u);
}

TEST(EditTool, ArcHandlesTurnInStepsAndAltChangesTheRadius) {
  const struct {
    PointF To;
    Qt::KeyboardModifiers Modifiers;
    int32_t Stop;
    float Outer, Inner;
  } cases[] = {
      {Mm(50, -20), Qt::NoModifier, 90000, 104000, 96000},  // up: 90°, a ring of the track width
      {Mm(50 + 7.07, -30 + 7.3), Qt::NoModifier, 45000, 104000, 96000},  // 45.9° in 15° steps
      {Mm(62.2, -30), Qt::AltModifier, 0, 125000, 115000},  // mid radius 12 mm, the ring keeps its width
  };
  for (const auto& c : cases) {
    FakeHost host;
    host.List().push_back(NewCircle(Mm(50, -30), 105000, 95000, LayerC1));
    Element* circle = host.List().back().get();
    // The click at (40, −30) lies on the ring, 10 mm left of the centre, and selects it.
    host.Click(Mm(40, -30));
    ASSERT_TRUE(circle->Selected);
    host.Drag(Mm(60, -30), c.To, c.Modifiers);  // the stop handle at 0°
    // Angles count in thousandths of a degree: 90000 is 90°. Dragging the stop handle never moves
    // the start angle.
    EXPECT_EQ(circle->EndAngle(), c.Stop);
    EXPECT_EQ(circle->StartAngle(), 0);
    EXPECT_EQ(circle->OuterRadius(), c.Outer);
    EXPECT_EQ(circle->InnerRadius(), c.Inner);
    EXPECT_EQ(host.UndoCount(), 1u);
  }
}

TEST(EditTool, NodeAndArcDragsLeaveTheOldShapeOutOfTheFrame) {
  // The drag's preview shows the element as it will be: the frame under it is
  // painted without the element until the drag ends.
  for (const bool arc : {false, true}) {
    FakeHost host;
    AddPad(host, Mm(80, -50));
    // The pad comes first in the list, so the element being dragged is index 1.
    Element* element = arc ? host.List().emplace_back(NewCircle(Mm(50, -30), 105000, 95000, LayerC1)).get()
                           : AddTrack(host, {Mm(10, -10), Mm(30, -10), Mm(30, -30)});
    host.Click(arc ? Mm(40, -30) : Mm(15, -10));
    ASSERT_TRUE(element->Selected);
    const PointF handle = arc ? Mm(60, -30) : Mm(30, -30);
    // The pointer first hovers the handle, so the press finds it.
    host.Move(handle);
    host.Press(handle);
    EXPECT_EQ(host.view.DisplaySettings().LeftOut, -1) << "a press alone changes nothing";
    host.Move(arc ? Mm(50, -20) : Mm(40, -30), Qt::LeftButton);
    // LeftOut names the list index of the element left out of the frame, and −1 when there is
    // none.
    EXPECT_EQ(host.view.DisplaySettings().LeftOut, 1) << arc;
    host.Release(arc ? Mm(50, -20) : Mm(40, -30));
    EXPECT_EQ(host.view.DisplaySettings().LeftOut, -1) << arc;

    // Escape in the middle of a drag ends it too.
    host.Move(arc ? Mm(50, -20) : Mm(40, -30));
    host.Press(arc ? Mm(50, -20) : Mm(40, -30));
    host.Move(arc ? Mm(40, -30) : Mm(45, -35), Qt::LeftButton);
    ASSERT_EQ(host.view.DisplaySettings().LeftOut, 1) << arc;
    // Escape also ends the drag and puts the element back into the frame.
    host.Key(Qt::Key_Escape);
    EXPECT_EQ(host.view.DisplaySettings().LeftOut, -1) << arc;
  }
}

TEST(EditTool, TheOriginMarkIsDragged) {
  FakeHost host;
  // The press lands within 0.04 mm of the origin mark at (0, −60). The release snaps to (10, −50)
  // mm, which is 100000 and −500000 world units.
  host.Drag(Mm(0.04, -59.96), Mm(10.3, -49.6));
  EXPECT_EQ(host.B().Settings.ZeroX, 100000);
  EXPECT_EQ(host.B().Settings.ZeroY, -500000);
  EXPECT_EQ(host.UndoCount(), 1u);
  // The small drag snaps back to (10, −50) mm, the point the mark already holds, so no step is
  // recorded.
  host.Drag(Mm(10, -50), Mm(10.1, -50.1));
  EXPECT_EQ(host.UndoCount(), 1u) << "back on the same grid point: no step";
}

TEST(EditTool, ArrowKeysMoveTheSelection) {
  FakeHost host;
  Element* pad = AddPad(host, Mm(20, -20));
  // With nothing selected, the key is not handled and the call returns false.
  EXPECT_FALSE(host.Key(Qt::Key_Right)) << "nothing selected";
  host.Click(Mm(20, -20));
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    PointF At;
  } keys[] = {{Qt::Key_Right, Qt::NoModifier, Mm(21, -20)},
              {Qt::Key_Up, Qt::ControlModifier, Mm(21, -19.9)},
              {Qt::Key_Left, Qt::ShiftModifier, Mm(20.5, -19.9)},
              {Qt::Key_Down, Qt::NoModifier, Mm(20.5, -20.9)}};
  // Per the expected positions, a plain arrow moves 1 mm, Ctrl 0.1 mm and Shift 0.5 mm. Each key
  // press is one undo step.
  for (const auto& k : keys) {
    EXPECT_TRUE(host.Key(k.Key, k.Modifiers));
    EXPECT_NEAR(pad->X, k.At.x, 0.01);
    EXPECT_NEAR(pad->Y, k.At.y, 0.01);
  }
  EXPECT_EQ(host.UndoCount(), 4u);
}

TEST(EditTool, DoubleClicks) {
  // On a component: its dialog; Cancel drops the undo step.
  for (auto outcome : {ComponentDialogOutcome::Cancelled, ComponentDialogOutcome::Applied}) {
    FakeHost host;
    Element* pad = AddPad(host, Mm(20, -20));
    // A nonzero component number makes the double click open the component dialog with that
    // number.
    pad->Component = 3;
    host.componentOutcome = outcome;
    host.Click(Mm(20, -20));
    host.DoubleClick(Mm(20, -20));
    EXPECT_EQ(host.componentDialogs, std::vector<uint16_t>{3});
    EXPECT_EQ(host.UndoCount(), outcome == ComponentDialogOutcome::Applied ? 1u : 0u);
  }
  // On a text: the text dialog with its values; OK rebuilds it.
  {
    FakeHost host;
    host.List().push_back(MakeDialogText(TextDialogValues{.Text = "OLD"}, Mm(20, -20), LayerC1));
    // The first point of the first stroke lies on the drawn text, so the double click hits it.
    const PointF inside = host.List()[0]->Strokes.at(0)->Points.at(0);
    TextDialogValues edited{.Text = "NEW"};
    // The scripted answer is what the text dialog returns when OK is pressed.
    host.textAnswers = {edited};
    host.DoubleClick(inside);
    ASSERT_EQ(host.textDialogs.size(), 1u);
    EXPECT_EQ(host.textDialogs[0].Values.Text, "OLD");
    // Editing an existing text opens the dialog with NewText off and with the text's old values.
    EXPECT_FALSE(host.textDialogs[0].NewText);
    EXPECT_EQ(host.List()[0]->Text, "NEW");
    EXPECT_EQ(host.UndoCount(), 1u);
  }
  // Elsewhere: the sizes of the selection become the tool values.
  for (bool takes : {true, false}) {
    FakeHost host;
    // With the switch off, the tool values keep their defaults: 8000 for the track, 9000 by 18000
    // for the SMD pad.
    host.switches.DoubleClickTakesValues = takes;
    host.List().push_back(NewSmdPad(Mm(60, -20), 5000, 12000, LayerC1));
    Element* track = AddTrack(host, {Mm(10, -10), Mm(30, -10)});
    track->SetLineWidth(12000);
    host.Click(Mm(60, -20));
    // The shift click adds the track, so the selection holds one pad and one track.
    host.Click(Mm(20, -10), Qt::LeftButton, Qt::ShiftModifier);
    // The double click lands on empty space, so the sizes are taken from the selection.
    host.DoubleClick(Mm(50, -50));
    EXPECT_EQ(host.values.TrackWidth, takes ? 12000 : 8000);
    EXPECT_EQ(host.values.SmdX, takes ? 5000 : 9000);
    EXPECT_EQ(host.values.SmdY, takes ? 12000 : 18000);
    EXPECT_EQ(host.UndoCount(), 0u);
  }
}

TEST(EditTool, TheNodeCursorShowsOverNodesOfTheSelectedTrack) {
  FakeHost host;
  AddTrack(host, {Mm(10, -10), Mm(30, -10)});
  host.Move(Mm(30, -10));
  // Nodes are only offered on a selected track.
  EXPECT_FALSE(host.status.NodeCursor) << "not selected";
  host.Click(Mm(15, -10));
  host.Move(Mm(30, -10));
  EXPECT_TRUE(host.status.NodeCursor);
  // Over the middle of a segment, away from both nodes, the node cursor goes off.
  host.Move(Mm(25, -10));
  EXPECT_FALSE(host.status.NodeCursor);
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

// The name of the element under the pointer: on the crosshair's box when it is
// shown, else on a pale-yellow label 16 pixels right of and below the pointer.
TEST(EditTool, ThePointerShowsTheNameOfTheElementUnderIt) {
  for (const bool box : {false, true}) {
    FakeHost host;
    AddPad(host, Mm(6, -6))->Name = "R1";
    // The mode is set again so the tool starts from a known state before the hover.
    host.SetToolMode(ModeEdit);
    host.crosshair.ShowBox = box;
    host.Move(Mm(6, -6));
    ASSERT_EQ(host.crosshair.ElementName, "R1");
    const ViewState& view = host.View().View();
    QImage overlay(view.ClientWidth, view.ClientHeight, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::black);
    QPainter painter(&overlay);
    // The cast gives access to PaintOverlay, which paints the crosshair and the name label.
    static_cast<BoardTool*>(host.CurrentTool())->PaintOverlay(painter);
    painter.end();
    const ScreenPoint p = WorldToScreen(view, host.crosshair.Position);
    // Two pixels inside the label's corner are sampled; they show the label colour only when the
    // label is drawn beside the pointer.
    const QRgb inLabel = overlay.pixel(int(p.x) + NameLabelOffset + 2, int(p.y) + NameLabelOffset + 2);
    EXPECT_EQ(inLabel == qRgb(0xFF, 0xFF, 0xE1), !box) << "box " << box;
  }
}

}  // namespace
}  // namespace lumvek
