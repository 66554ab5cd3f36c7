// Placing each element kind: pads, SMD pads, zones, circles, rectangles, texts.
#include <gtest/gtest.h>

#include "editor/tools/fakehost.h"
#include "editor/tools/padtool.h"
#include "editor/tools/texttool.h"
#include "editor/tools/zonetool.h"
#include "geometry/queries.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

// Each case pairs the via switch and the active layer with the plating expected. A click at
// 20.2/-20.1 mm snaps to 20/-20 mm on the 1 mm grid. Every pad must take its outer radius, drill
// radius and octagon form from the tool values, and cost exactly one undo step.
TEST(PadTools, ClickPlacesAPadWithTheToolValues) {
  const struct {
    bool Vias;
    int Layer;
    bool ThroughPlated;
  } cases[] = {{false, LayerC1, false}, {true, LayerC1, true}, {true, LayerC2, true}, {true, LayerS1, false}};
  for (const auto& c : cases) {
    FakeHost host;
    host.values.NewPadsAreVias = c.Vias;
    host.values.PadForm = FormOctagon;
    host.B().Settings.ActiveLayer = c.Layer;
    host.SetToolMode(ModePad);
    host.Click(Mm(20.2, -20.1));
    const auto pads = OfKind(host.List(), KindPad);
    ASSERT_EQ(pads.size(), 1u);
    const Element& pad = *pads[0];
    EXPECT_EQ((PointF{pad.X, pad.Y}), Mm(20, -20)) << "on the grid";
    EXPECT_EQ(pad.OuterRadius(), 9000);
    EXPECT_EQ(pad.DrillRadius(), 3000);
    EXPECT_EQ(pad.Shape(), FormOctagon);
    EXPECT_EQ(pad.Layer, c.Layer);
    // The first case and the solder layer case show that plating follows the via switch only while
    // the active layer is a copper layer.
    EXPECT_EQ(pad.ThroughPlated != 0, c.ThroughPlated) << "vias " << c.Vias << " on layer " << c.Layer;
    EXPECT_FALSE(pad.Selected);
    EXPECT_EQ(pad.Clearance, DefaultClearance);
    EXPECT_EQ(host.UndoCount(), 1u);
  }
}

TEST(PadTools, ArrowKeysChangeTheSizesOfTheNextPads) {
  FakeHost host;
  host.SetToolMode(ModePad);
  // Each row gives the sizes expected after its key. From a start of 18000 outer and 6000 drill:
  // Up adds 100 to the outer size, Left takes 100 from the drill, Ctrl+Right adds 1000 to the
  // drill, and Ctrl+Down takes 1000 from the outer size.
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int32_t Outer, Drill;
  } keys[] = {{Qt::Key_Up, Qt::NoModifier, 18100, 6000},
              {Qt::Key_Left, Qt::NoModifier, 18100, 5900},
              {Qt::Key_Right, Qt::ControlModifier, 18100, 6900},
              {Qt::Key_Down, Qt::ControlModifier, 17100, 6900}};
  for (const auto& k : keys) {
    EXPECT_TRUE(host.Key(k.Key, k.Modifiers));
    EXPECT_EQ(host.values.PadOuter, k.Outer);
    EXPECT_EQ(host.values.PadDrill, k.Drill);
  }
  // The drill is set equal to the outer size, so the next Right key would push it above the outer
  // size.
  host.values.PadDrill = host.values.PadOuter;
  host.Key(Qt::Key_Right);
  EXPECT_EQ(host.values.PadDrill, host.values.PadOuter) << "the drill never exceeds the outer diameter";
  host.Click(Mm(10, -10));
  // The placed pad uses the outer size left by the keys, 17100, halved to a radius of 8550.
  EXPECT_EQ(OfKind(host.List(), KindPad)[0]->OuterRadius(), 17100 / 2.0f);
  // A right click ends the pad tool and goes back to edit mode.
  host.Click(Mm(10, -10), Qt::RightButton);
  EXPECT_EQ(host.mode, ModeEdit);
}

TEST(PadTools, SmdPadsAndTheirKeys) {
  FakeHost host;
  host.SetToolMode(ModeSmdPad);
  // Right changes the width and Ctrl+Up the height, so the placed pad must carry both values and
  // be centred on the click.
  host.Key(Qt::Key_Right);
  host.Key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(host.values.SmdX, 9100);
  EXPECT_EQ(host.values.SmdY, 19000);
  host.Click(Mm(30, -30));
  const auto smds = OfKind(host.List(), KindSmdPad);
  ASSERT_EQ(smds.size(), 1u);
  EXPECT_EQ(smds[0]->SmdSizeX(), 9100);
  EXPECT_EQ(smds[0]->SmdSizeY(), 19000);
  EXPECT_EQ(CentreOf(*smds[0]), Mm(30, -30));
  EXPECT_EQ(host.UndoCount(), 1u);
}

TEST(ZoneTool, ClosedOnItsFirstNodeWithoutADuplicate) {
  FakeHost host;
  host.SetToolMode(ModeZone);
  for (PointF p : {Mm(10, -10), Mm(30, -10), Mm(30, -30)}) host.Click(p);
  host.Click(Mm(10.1, -10.1));  // caught by the first node
  const auto zones = OfKind(host.List(), KindZone);
  ASSERT_EQ(zones.size(), 1u);
  // The closing click adds no fourth point repeating the first one.
  EXPECT_EQ(zones[0]->Points, (std::vector<PointF>{Mm(10, -10), Mm(30, -10), Mm(30, -30)}));
  EXPECT_FALSE(host.CurrentTool()->Drawing());
  EXPECT_EQ(host.UndoCount(), 1u);
  // After the zone is closed, the tool stays in zone mode, ready for the next zone.
  EXPECT_EQ(host.mode, ModeZone);
}

TEST(ZoneTool, ZonesNeedThreeNodesAndCutoutsGoToCopper) {
  FakeHost host;
  host.SetToolMode(ModeZone);
  host.Click(Mm(10, -10));
  host.Click(Mm(30, -10));
  // A right click after only two nodes must drop the zone, leaving no element and no undo step.
  host.Click(Mm(30, -10), Qt::RightButton);
  EXPECT_TRUE(OfKind(host.List(), KindZone).empty()) << "two nodes are no zone";
  EXPECT_EQ(host.UndoCount(), 0u);

  // A cutout drawn on a solder layer goes to the copper layer on the same side: S1 to C1 and S2 to
  // C2. A cutout drawn on C2 stays on C2.
  const struct {
    int Active;
    int Layer;
  } cutouts[] = {{LayerS1, LayerC1}, {LayerS2, LayerC2}, {LayerC2, LayerC2}};
  for (const auto& c : cutouts) {
    FakeHost cut;
    cut.switches.CutoutZone = true;
    cut.B().Settings.ActiveLayer = c.Active;
    cut.SetToolMode(ModeZone);
    for (PointF p : {Mm(10, -10), Mm(30, -10), Mm(30, -30)}) cut.Click(p);
    // Escape with three nodes must still finish the cutout rather than throw it away.
    cut.Key(Qt::Key_Escape);
    const auto zones = OfKind(cut.List(), KindZone);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_TRUE(zones[0]->Cutout);
    EXPECT_EQ(zones[0]->Layer, c.Layer);
  }
}

TEST(ZoneTool, F9MovesTheZoneToTheOtherCopperLayer) {
  FakeHost host;
  host.SetToolMode(ModeZone);
  host.Click(Mm(10, -10));
  // The first click already puts the growing zone into the board list, so the pointer stays valid
  // while F9 changes its layer.
  const auto zones = OfKind(host.List(), KindZone);
  ASSERT_EQ(zones.size(), 1u);
  // F9 toggles between the copper layers, C1 to C2 and back, and the active layer follows the
  // zone.
  for (int layer : {LayerC2, LayerC1}) {
    EXPECT_TRUE(host.Key(Qt::Key_F9));
    EXPECT_EQ(zones[0]->Layer, layer);
    EXPECT_EQ(host.B().Settings.ActiveLayer, layer);
  }
}

TEST(CircleTool, DragMakesARingOfTheTrackWidth) {
  // The mid radius is the larger of the two grid-snapped coordinate differences from the centre. A
  // ring 8000 wide puts the outer radius 4000 above it and the inner radius 4000 below it. In the
  // second case, -24.2 snaps to -24, so the differences are 1 mm and 4 mm, giving 40000 ± 4000.
  const struct {
    PointF To;
    bool Made;
    float Outer, Inner;
  } cases[] = {
      {Mm(23, -21), true, 34000, 26000},   // the larger difference, 3 mm, is the mid radius
      {Mm(19, -24.2), true, 44000, 36000}, // on the grid: 4 mm
      {Mm(20.04, -20), false, 0, 0},       // the grid leaves no radius
  };
  for (const auto& c : cases) {
    FakeHost host;
    host.SetToolMode(ModeCircle);
    host.Drag(Mm(20, -20), c.To);
    const auto circles = OfKind(host.List(), KindCircle);
    ASSERT_EQ(circles.size(), c.Made ? 1u : 0u);
    EXPECT_EQ(host.UndoCount(), c.Made ? 1u : 0u);
    if (!c.Made) continue;
    EXPECT_EQ((PointF{circles[0]->X, circles[0]->Y}), Mm(20, -20));
    EXPECT_EQ(circles[0]->OuterRadius(), c.Outer);
    EXPECT_EQ(circles[0]->InnerRadius(), c.Inner);
    EXPECT_EQ(circles[0]->EndAngle(), circles[0]->StartAngle()) << "a full ring";
    EXPECT_FALSE(host.crosshair.ArcData) << "the crosshair is plain again";
  }
}

TEST(RectangleTool, TrackZoneOrCutout) {
  // Plain rectangles become closed tracks of five points, with the first point repeated. Zones and
  // cutouts keep four points. A cutout drawn on S1 lands on copper C1.
  const struct {
    bool AsZone, Cutout;
    int Active;
    int Kind, Layer;
    size_t Nodes;
  } cases[] = {
      {false, false, LayerC1, KindTrack, LayerC1, 5},
      {true, false, LayerC2, KindZone, LayerC2, 4},
      {false, true, LayerS1, KindZone, LayerC1, 4},
  };
  for (const auto& c : cases) {
    FakeHost host;
    host.switches.RectangleAsZone = c.AsZone;
    host.switches.CutoutRectangle = c.Cutout;
    host.B().Settings.ActiveLayer = c.Active;
    host.SetToolMode(ModeRectangle);
    host.Drag(Mm(10, -10), Mm(30, -20));
    ASSERT_EQ(host.List().size(), 1u);
    const Element& e = *host.List()[0];
    EXPECT_EQ(e.Kind, c.Kind);
    EXPECT_EQ(e.Layer, c.Layer);
    EXPECT_EQ(e.Cutout != 0, c.Cutout);
    EXPECT_EQ(e.LineWidth(), 8000);
    std::vector<PointF> nodes{Mm(10, -10), Mm(30, -10), Mm(30, -20), Mm(10, -20), Mm(10, -10)};
    nodes.resize(c.Nodes);
    EXPECT_EQ(e.Points, nodes);
    EXPECT_EQ(host.UndoCount(), 1u);
  }
  FakeHost tiny;
  tiny.SetToolMode(ModeRectangle);
  // A drag that starts and ends on the same point gives a rectangle of no size, so nothing is
  // added and no undo step is recorded.
  tiny.Drag(Mm(10, -10), Mm(10, -10), Qt::ControlModifier);
  EXPECT_TRUE(tiny.List().empty());
  EXPECT_EQ(tiny.UndoCount(), 0u);
}

// Builds the dialog answer a script returns. It has a fixed height of 20000, and numbering, when
// switched on, counts up from start.
TextDialogValues TextValues(const std::string& text, bool numbering = false, int start = 1) {
  TextDialogValues v;
  v.Text = text;
  v.Height = 20000;
  v.Numbering = numbering;
  v.Start = start;
  return v;
}

TEST(TextTool, PlacesTheDialogsTextAndOpensTheDialogAgain) {
  FakeHost host;
  host.B().Settings.ActiveLayer = LayerC2;
  // The first dialog answer gives the text, and the second, nullopt, cancels the dialog that
  // reopens after placing.
  host.textAnswers = {TextValues("AB"), std::nullopt};
  host.SetToolMode(ModeText);
  ASSERT_EQ(host.textDialogs.size(), 1u);
  EXPECT_TRUE(host.textDialogs[0].NewText);
  // The dialog opens as soon as text mode is entered. Its values arrive mirrored because the
  // active layer is C2.
  EXPECT_TRUE(host.textDialogs[0].Values.MirrorHorizontal) << "mirrored on the bottom layer";
  EXPECT_FALSE(host.textDialogs[0].Values.MirrorVertical);
  EXPECT_TRUE(host.List().empty()) << "the text floats until it is placed";

  host.Click(Mm(40.3, -30.2));
  const auto texts = OfKind(host.List(), KindText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->Text, "AB");
  EXPECT_EQ((PointF{texts[0]->X, texts[0]->Y}), Mm(40, -30)) << "on the grid";
  EXPECT_EQ(texts[0]->Layer, LayerC2);
  EXPECT_FALSE(texts[0]->Selected);
  EXPECT_EQ(host.UndoCount(), 1u);
  EXPECT_EQ(host.textDialogs.size(), 2u) << "the dialog opens for the next text";
  EXPECT_EQ(host.mode, ModeEdit) << "and its Cancel ends in edit mode";
}

// With numbering on, the dialog answer is used for each placed text: each click places the current
// number, the next number then floats, and the dialog is not reopened.
TEST(TextTool, NumberingPlacesOneTextAfterTheOther) {
  FakeHost host;
  host.textAnswers = {TextValues("R", true, 5)};
  host.SetToolMode(ModeText);
  host.Click(Mm(10, -10));
  host.Click(Mm(20, -10));
  EXPECT_EQ(host.textDialogs.size(), 1u);
  // Escape drops the third text, R7, which was floating but never placed.
  host.Key(Qt::Key_Escape);
  const auto texts = OfKind(host.List(), KindText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->Text, "R5");
  EXPECT_EQ(texts[1]->Text, "R6");
  EXPECT_EQ(host.UndoCount(), 2u) << "one step per placed text, none for the dropped one";
  EXPECT_EQ(host.mode, ModeEdit);
}

TEST(TextTool, StaysOnTheBoardAndNeedsAText) {
  FakeHost host;
  host.textAnswers = {TextValues("WIDE TEXT")};
  host.SetToolMode(ModeText);
  // The cursor sits 1 mm inside the right and top edges of the 100 mm wide board, where the wide
  // text would overhang.
  host.Move(Mm(99, -1));
  const Element* floating = static_cast<TextTool*>(host.CurrentTool())->Floating();
  ASSERT_NE(floating, nullptr);
  const RectI box = BoundingBox(*floating);
  // The floating text's box must stay inside x from 0 to 1000000 and y at or below 0.
  EXPECT_LE(box.MaxX, 1000000);
  EXPECT_LE(box.MaxY, 0);
  EXPECT_GE(box.MinX, 0);
  host.Click(Mm(99, -1), Qt::RightButton);
  EXPECT_TRUE(host.List().empty());
  EXPECT_EQ(host.mode, ModeEdit);

  FakeHost empty;
  // A text made only of spaces is refused with a message, and the tool falls back to edit mode.
  empty.textAnswers = {TextValues("   ")};
  empty.SetToolMode(ModeText);
  ASSERT_EQ(empty.messages.size(), 1u);
  EXPECT_EQ(empty.messages[0], TextNotMadeTitle() + ": " + TextNotMadeMessage());
  EXPECT_EQ(empty.mode, ModeEdit);
}

}  // namespace
}  // namespace lumvek
