/*
 * Drives the track tool through FakeHost: clicks add nodes to a draft track recorded by a single
 * undo step, Space cycles five bend modes for the next segment, arrows change the width and Delete
 * removes nodes. F9 sets or takes back a via and switches copper layer, and F11 steps the draft
 * through silkscreen layers. Finishing by Escape, right click or mode change drops a one-node
 * track with its undo step but keeps a two-node one. Other tests cover pad capture against grid
 * and modifiers, the offset readout, rubber-band traversal, and a full run through the real
 * drawing widget.
 */
#include "editor/tools/tracktool.h"

#include <gtest/gtest.h>

#include "editor/tools/fakehost.h"
#include "editor/view/viewtesting.h"
#include "geometry/padshapes.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

// Returns the sole track, or null when there are none or several.
Element* OnlyTrack(FakeHost& host) {
  const auto tracks = OfKind(host.List(), KindTrack);
  return tracks.size() == 1 ? tracks.front() : nullptr;
}

TEST(TrackTool, ThreeClicksAndARightClickMakeATrack) {
  FakeHost host;
  host.SetToolMode(ModeTrack);
  host.Click(Mm(10, -10));
  EXPECT_TRUE(host.status.Drawing);
  EXPECT_EQ(host.UndoCount(), 1u) << "the first click records the step";
  host.Click(Mm(30, -10));
  host.Click(Mm(30, -30));
  // The right click at the last node finishes the track without adding another point.
  host.Click(Mm(30, -30), Qt::RightButton);

  Element* track = OnlyTrack(host);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->Points, (std::vector<PointF>{Mm(10, -10), Mm(30, -10), Mm(30, -30)}));
  EXPECT_EQ(track->LineWidth(), 8000);
  EXPECT_EQ(track->Layer, LayerC1);
  EXPECT_EQ(track->Clearance, DefaultClearance);
  EXPECT_EQ(host.UndoCount(), 1u) << "one step for the whole track";
  EXPECT_TRUE(host.doc.Modified);
  EXPECT_FALSE(host.status.Drawing);
  EXPECT_EQ(host.mode, ModeTrack) << "a right click while drawing only finishes the track";

  host.Click(Mm(50, -50), Qt::RightButton);
  EXPECT_EQ(host.mode, ModeEdit) << "a right click while idle returns to edit mode";
}

TEST(TrackTool, SpaceCyclesTheBendModes) {
  // From (10, −10) to (20, −14): dx = 10, dy = −4.
  const struct {
    // Bend 1 runs straight for |dx| - |dy| = 6 then diagonally for 4; bend 2 takes the 4 mm
    // diagonal first; 3 goes vertical then horizontal, 4 horizontal then vertical; 5 is one
    // straight segment, and a sixth press wraps to 1.
    int Spaces;
    std::string Label;
    std::vector<PointF> Nodes;
  } cases[] = {
      {0, "[1/5]", {Mm(10, -10), Mm(16, -10), Mm(20, -14)}},
      {1, "[2/5]", {Mm(10, -10), Mm(14, -14), Mm(20, -14)}},
      {2, "[3/5]", {Mm(10, -10), Mm(10, -14), Mm(20, -14)}},
      {3, "[4/5]", {Mm(10, -10), Mm(20, -10), Mm(20, -14)}},
      {4, "[5/5]", {Mm(10, -10), Mm(20, -14)}},
      {5, "[1/5]", {Mm(10, -10), Mm(16, -10), Mm(20, -14)}},
  };
  // Each case uses a fresh host, so presses do not carry over.
  for (const auto& c : cases) {
    FakeHost host;
    host.SetToolMode(ModeTrack);
    host.Click(Mm(10, -10));
    for (int i = 0; i < c.Spaces; ++i) EXPECT_TRUE(host.Key(Qt::Key_Space));
    EXPECT_EQ(host.bendLabel, c.Label);
    host.Click(Mm(20, -14));
    // Escape finishes the two-node track.
    host.Key(Qt::Key_Escape);
    Element* track = OnlyTrack(host);
    ASSERT_NE(track, nullptr) << c.Spaces;
    EXPECT_EQ(track->Points, c.Nodes) << c.Spaces << " presses of Space";
  }
  FakeHost idle;
  idle.SetToolMode(ModeTrack);
  EXPECT_FALSE(idle.Key(Qt::Key_Space)) << "idle, Space is the window's temporary zoom";
}

TEST(TrackTool, TracksWithOneNodeGoWithTheirUndoStep) {
  // Escape, a right click and a change of mode all finish the track.
  const struct {
    const char* How;
    int Clicks;
    size_t Tracks;
  } cases[] = {{"escape", 1, 0}, {"right click", 1, 0}, {"mode change", 1, 0},
               {"escape", 2, 1}, {"right click", 2, 1}, {"mode change", 2, 1}};
  // One click leaves a one-node draft, two clicks a two-node track.
  for (const auto& c : cases) {
    FakeHost host;
    host.SetToolMode(ModeTrack);
    host.Click(Mm(10, -10));
    if (c.Clicks == 2) host.Click(Mm(20, -10));
    const std::string how = c.How;
    if (how == "escape") host.Key(Qt::Key_Escape);
    if (how == "right click") host.Click(Mm(20, -10), Qt::RightButton);
    if (how == "mode change") host.SetToolMode(ModePad);
    EXPECT_EQ(OfKind(host.List(), KindTrack).size(), c.Tracks) << how << " after " << c.Clicks;
    // The first click's undo step goes with a one-node track, so the count equals the number of
    // tracks kept.
    EXPECT_EQ(host.UndoCount(), c.Tracks) << how;
    EXPECT_EQ(host.doc.Modified, c.Tracks == 1) << how;
    EXPECT_FALSE(host.CurrentTool()->Drawing());
  }
}

TEST(TrackTool, CaptureTakesAPadCentreUnlessCtrlAndShiftAreHeld) {
  const struct {
    Qt::KeyboardModifiers Modifiers;
    PointF First;
  } cases[] = {
      {Qt::NoModifier, Mm(20, -20)},
      {Qt::ControlModifier, Mm(20, -20)},                      // no grid, capture still on
      {Qt::ControlModifier | Qt::ShiftModifier, Mm(20.3, -20.2)},  // neither grid nor capture
  };
  for (const auto& c : cases) {
    FakeHost host;
    host.List().push_back(NewPad(Mm(20, -20), 8000, 3000, FormRound, LayerC1));
    host.SetToolMode(ModeTrack);
    // The click lands 0.3 and 0.2 mm off the pad centre, so only capture or the grid can move it
    // onto (20, -20).
    host.Click(Mm(20.3, -20.2), Qt::LeftButton, c.Modifiers);
    host.Click(Mm(40, -20));
    host.Key(Qt::Key_Escape);
    Element* track = OnlyTrack(host);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->Points.front(), c.First) << int(c.Modifiers);
  }
  FakeHost off;
  off.List().push_back(NewPad(Mm(20, -20), 8000, 3000, FormRound, LayerC1));
  // With AutoCapture off the crosshair still snaps, here to the same point, but Caught stays
  // false.
  off.switches.AutoCapture = false;
  off.SetToolMode(ModeTrack);
  off.Move(Mm(20.3, -20.2));
  EXPECT_EQ(off.crosshair.Position, Mm(20, -20)) << "without capture the grid point";
  EXPECT_FALSE(off.crosshair.Caught);
}

TEST(TrackTool, DeleteAndArrowKeysWhileDrawing) {
  FakeHost host;
  host.SetToolMode(ModeTrack);
  EXPECT_FALSE(host.Key(Qt::Key_Right)) << "idle, the arrows do nothing in track mode";
  for (PointF p : {Mm(10, -10), Mm(20, -10), Mm(30, -10)}) host.Click(p);
  Element* track = OnlyTrack(host);
  ASSERT_NE(track, nullptr);
  // The draft is the track in the list, so key edits change it in place.
  ASSERT_EQ(static_cast<TrackTool*>(host.CurrentTool())->Draft(), track);
  EXPECT_TRUE(host.Key(Qt::Key_Delete));
  EXPECT_EQ(track->Points.size(), 2u);
  host.Key(Qt::Key_Delete);
  host.Key(Qt::Key_Delete);
  // The first Delete removes the last node, and further presses stop at one.
  EXPECT_EQ(track->Points.size(), 1u) << "the first node stays";

  // Right and Up widen, Left and Down narrow, by 100 plain and 1000 with Ctrl: 8000, 8100, 9100,
  // 9000, 8000.
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int32_t Width;
  } keys[] = {{Qt::Key_Right, Qt::NoModifier, 8100},
              {Qt::Key_Up, Qt::ControlModifier, 9100},
              {Qt::Key_Down, Qt::NoModifier, 9000},
              {Qt::Key_Left, Qt::ControlModifier, 8000}};
  for (const auto& k : keys) {
    EXPECT_TRUE(host.Key(k.Key, k.Modifiers));
    EXPECT_EQ(track->LineWidth(), k.Width);
    EXPECT_EQ(host.values.TrackWidth, k.Width) << "the tool value follows";
  }
  // From 50 a plain Left would give -50, so the width is kept.
  track->SetLineWidth(50);
  host.values.TrackWidth = 50;
  host.Key(Qt::Key_Left);
  EXPECT_EQ(track->LineWidth(), 50) << "below zero is refused";
  // Width changes add no steps beyond the one from the first click.
  EXPECT_EQ(host.UndoCount(), 1u);
}

TEST(TrackTool, F9SetsAViaAndASecondF9TakesItBack) {
  FakeHost host;
  host.SetToolMode(ModeTrack);
  host.Click(Mm(10, -10));
  host.Click(Mm(30, -10));
  const Element* first = static_cast<TrackTool*>(host.CurrentTool())->Draft();
  // F9 at the last node (30, -10) places a plated via, switches to C2 and starts a second draft
  // there.
  EXPECT_TRUE(host.Key(Qt::Key_F9));

  const auto pads = OfKind(host.List(), KindPad);
  ASSERT_EQ(pads.size(), 1u);
  EXPECT_EQ(PointF(pads[0]->X, pads[0]->Y), Mm(30, -10));
  EXPECT_TRUE(pads[0]->ThroughPlated);
  EXPECT_EQ(pads[0]->OuterRadius(), 9000) << "the current pad outer diameter";
  EXPECT_EQ(host.B().Settings.ActiveLayer, LayerC2);
  const Element* second = static_cast<TrackTool*>(host.CurrentTool())->Draft();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Layer, LayerC2);
  EXPECT_EQ(second->Points, std::vector<PointF>{Mm(30, -10)});
  EXPECT_EQ(host.UndoCount(), 3u) << "first track, via, second track";

  // F9 straight after removes the via and the second draft, restores C1, resumes the first draft
  // and drops two undo steps.
  EXPECT_TRUE(host.Key(Qt::Key_F9));
  EXPECT_TRUE(OfKind(host.List(), KindPad).empty());
  EXPECT_EQ(OfKind(host.List(), KindTrack).size(), 1u);
  EXPECT_EQ(host.B().Settings.ActiveLayer, LayerC1);
  EXPECT_EQ(static_cast<TrackTool*>(host.CurrentTool())->Draft(), first) << "drawing goes on with the first track";
  EXPECT_EQ(host.UndoCount(), 1u);

  // After a via and a node on the new layer, F9 sets the next via.
  host.Key(Qt::Key_F9);
  // After F9 sets the via again, a node at (30, -30) on C2 makes the next F9 place a second via
  // and return to C1.
  host.Click(Mm(30, -30));
  host.Key(Qt::Key_F9);
  EXPECT_EQ(OfKind(host.List(), KindPad).size(), 2u);
  EXPECT_EQ(host.B().Settings.ActiveLayer, LayerC1);
}

TEST(TrackTool, F9OnAnExistingPadAsksBeforeMakingItAVia) {
  for (bool yes : {true, false}) {
    FakeHost host;
    host.List().push_back(NewPad(Mm(30, -10), 8000, 3000, FormRound, LayerC1));
    // The queued answer replies to the one question F9 asks.
    host.yesNo.push_back(yes);
    host.SetToolMode(ModeTrack);
    host.Click(Mm(10, -10));
    host.Click(Mm(30, -10));
    host.Key(Qt::Key_F9);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], MakeViaQuestion());
    const auto pads = OfKind(host.List(), KindPad);
    // Either answer reuses the existing pad instead of adding one.
    ASSERT_EQ(pads.size(), 1u) << "no second pad";
    EXPECT_EQ(pads[0]->ThroughPlated != 0, yes);
    // Answering no records one step fewer than yes.
    EXPECT_EQ(host.UndoCount(), yes ? 3u : 2u);
    // Taking back leaves only the first track's step in both cases.
    host.Key(Qt::Key_F9);
    EXPECT_FALSE(pads[0]->ThroughPlated) << "taken back";
    EXPECT_EQ(host.UndoCount(), 1u);
  }
}

TEST(TrackTool, F11MovesTheTrackToTheNextSilkscreenLayer) {
  FakeHost host;
  host.SetToolMode(ModeTrack);
  host.Click(Mm(10, -10));
  const Element* track = static_cast<TrackTool*>(host.CurrentTool())->Draft();
  // From C1, F11 goes to S1, S2, O and wraps to S1, moving the draft and the active layer
  // together.
  for (int layer : {LayerS1, LayerS2, LayerO, LayerS1}) {
    EXPECT_TRUE(host.Key(Qt::Key_F11));
    EXPECT_EQ(track->Layer, layer);
    EXPECT_EQ(host.B().Settings.ActiveLayer, layer);
  }
}

TEST(TrackTool, OffsetsFromTheLastNodeGoToThePanelWhenTheBoxIsOff) {
  for (bool box : {true, false}) {
    FakeHost host;
    host.crosshair.ShowBox = box;
    host.SetToolMode(ModeTrack);
    host.Click(Mm(10, -10));
    // From (10, -10) to (13, -6): dX 3, dY 4, so the distance is 5 mm.
    host.Move(Mm(13, -6));
    EXPECT_TRUE(host.crosshair.ShowDeltas);
    EXPECT_TRUE(host.crosshair.ShowLine);
    EXPECT_EQ(host.crosshair.Reference, Mm(10, -10));
    EXPECT_EQ(host.crosshair.Position, Mm(13, -6));
    if (box) {
      EXPECT_TRUE(host.extraLines.empty()) << "the box shows them";
    } else {
      ASSERT_EQ(host.extraLines.size(), 3u);
      // With the box off, the panel gets three lines; the first reads dX 3 mm and the third Dist
      // sqrt(3² + 4²) = 5 mm.
      EXPECT_EQ(host.extraLines[0].Label + host.extraLines[0].Value, "dX:3.000 mm");
      EXPECT_EQ(host.extraLines[2].Label + host.extraLines[2].Value, "Dist:5.000 mm");
    }
    // Escape clears the panel lines and turns the deltas off.
    host.Key(Qt::Key_Escape);
    EXPECT_TRUE(host.extraLines.empty());
    EXPECT_FALSE(host.crosshair.ShowDeltas);
  }
}

TEST(TrackTool, ConnectedPadsFollowRubberBands) {
  auto a = NewPad(Mm(10, -10), 8000, 3000, FormRound, LayerC1);
  auto b = NewPad(Mm(20, -10), 8000, 3000, FormRound, LayerC1);
  auto c = NewPad(Mm(30, -10), 8000, 3000, FormRound, LayerC1);
  auto d = NewPad(Mm(40, -10), 8000, 3000, FormRound, LayerC1);
  a->Connections = {b.get()};
  b->Connections = {a.get(), c.get()};
  c->Connections = {b.get()};
  // Traversal reaches c through b's band, listing each pad once; d has no bands and yields only
  // itself.
  EXPECT_EQ(ConnectedPads(*a), (std::vector<const Element*>{a.get(), b.get(), c.get()}));
  EXPECT_EQ(ConnectedPads(*d), std::vector<const Element*>{d.get()});
}

// The real drawing widget: clicks through the view reach the tool, and the
// overlay (preview and crosshair) paints over the frame.
TEST(TrackTool, DrawnThroughTheDrawingWidget) {
  FakeHost host;
  host.SetToolMode(ModeTrack);
  QWidget* box = host.view.Canvas();
  // Maps a world point to the nearest widget pixel through the view's transform.
  auto at = [&](PointF p) {
    const ScreenPoint s = WorldToScreen(host.view.View(), p);
    return QPoint(int(std::lround(s.x)), int(std::lround(s.y)));
  };
  // The frame before drawing is compared with one grabbed while the track is being drawn.
  const QImage before = box->grab().toImage();
  for (PointF p : {Mm(2, -2), Mm(6, -2), Mm(6, -5)}) {
    // Each point gets a move before its click, as a real pointer would.
    testing::Move(box, at(p), Qt::NoButton);
    testing::Click(box, at(p), Qt::LeftButton);
  }
  testing::Move(box, at(Mm(9, -5)), Qt::NoButton);
  const QImage drawing = box->grab().toImage();
  EXPECT_NE(drawing, before) << "the track, its preview and the crosshair show";
  // The right click at (9, -5) finishes the track without adding that point.
  testing::Click(box, at(Mm(9, -5)), Qt::RightButton);
  Element* track = OnlyTrack(host);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->Points, (std::vector<PointF>{Mm(2, -2), Mm(6, -2), Mm(6, -5)}));
}

}  // namespace
}  // namespace lumvek
