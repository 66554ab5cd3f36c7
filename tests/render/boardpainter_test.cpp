// Pixel probes on small hand-made boards: a 4 × 4 mm board at 100 pixels per
// mm, so that one pixel is 100 units and shapes are tens of pixels large.
#include <QImage>
#include <gtest/gtest.h>

#include "geometry/padshapes.h"
#include "geometry/strokefont.h"
#include "render/boardpainter.h"
#include "render/boardviewcache.h"
#include "render/qtconvert.h"
#include "render/rulemarkers.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

constexpr int32_t kSize = 40000;  // 4 mm

struct Scene {
  Board PaintedBoard;
  ViewState View;
  ColourScheme Colours = StandardColourScheme();
  DisplayOptions Options;
  QImage Frame;

  Scene() {
    PaintedBoard.Settings = NewBoardSettings(kSize, kSize, false);
    PaintedBoard.Settings.ActiveLayer = LayerC1;
    View = ViewOfBoard(PaintedBoard.Settings, 400, 400);
    View.Zoom = 0.01;
    View.ScrollX = View.ScrollY = 0;
    View.GridVisible = false;
    View.GridOrigin = {0, -kSize};  // the origin marker sits in the lower left corner, away from the probes
    // Two bands of 200 rows, whatever the machine's core count: band edges
    // must not change what the probes see.
    Options.Threads = 2;
  }
  Element& Add(ElementPtr e) {
    PaintedBoard.Objects.push_back(std::move(e));
    return *PaintedBoard.Objects.back();
  }
  void Paint() { BoardPainter(PaintedBoard, View, Colours, Options).Paint(Frame); }
  ColourCode At(double x, double y) const {
    const ScreenPoint p = WorldToScreen(View, x, y);
    return FromQColor(Frame.pixelColor(int(p.x), int(p.y)));
  }
  ColourCode Background() const { return Colours[ColourBackground]; }
};

// The probes expect shapes exactly as drawn: no clearance widens an element's
// extent or cuts a ground plane around it unless a test gives one.
ElementPtr NoClearance(ElementPtr e) {
  e->Clearance = 0;
  return e;
}

ElementPtr Square(int layer, double x0, double y0, double x1, double y1) {
  const float left = float(x0), bottom = float(y0), right = float(x1), top = float(y1);
  return NoClearance(MakeZone(layer, 200, {{left, bottom}, {right, bottom}, {right, top}, {left, top}}));
}

TEST(BoardPainter, TrackPixelHasTheLayerColourAndTheBackgroundBesideIt) {
  Scene s;
  s.Add(NoClearance(MakeTrack(LayerC1, 5000, {{5000, -20000}, {35000, -20000}})));
  s.Paint();
  ASSERT_EQ(s.Frame.size(), QSize(400, 400));
  EXPECT_EQ(s.At(20000, -20000), s.Colours[ColourC1]);
  EXPECT_EQ(s.At(20000, -21000), s.Colours[ColourC1]);
  EXPECT_EQ(s.At(20000, -20000 + 5000), s.Background());
  EXPECT_EQ(s.At(2000, -20000), s.Background());  // 0.5 mm beyond its end
  // Round ends: inside the half circle, and beside its corner.
  EXPECT_EQ(s.At(37000, -19000), s.Colours[ColourC1]);
  EXPECT_EQ(s.At(37000, -22000), s.Background());
}

TEST(BoardPainter, EveryKindCoversItsShape) {
  Scene s;
  s.PaintedBoard.Settings.Visible = {1, 1, 1, 1, 0, 0, 1};
  auto text = NewText({3000, -38000}, "I", 6000, 1, 0, false, false, 0, LayerS1);
  BuildTextStrokes(*text);
  const struct {
    ElementPtr element;
    PointF inside, outside;
    ColourRole colour;
  } cases[] = {
      {NewPad({10000, -10000}, 3000, 1000, FormRound, LayerC2), {10000, -12000}, {10000, -13600}, ColourC2},
      {NewPad({30000, -10000}, 2000, 800, FormOvalH, LayerC1), {33500, -10000}, {30000, -12600}, ColourC1},
      {NewPad({20000, -4000}, 2000, 800, FormSquare, LayerC1), {21800, -2200}, {22600, -4000}, ColourC1},
      {NewSmdPad({10000, -30000}, 6000, 3000, LayerC1), {12800, -31300}, {10000, -32000}, ColourC1},
      {NewCircle({30000, -30000}, 5000, 4000, LayerS2), {34500, -30000}, {30000, -30000}, ColourS2},
      {Square(LayerO, 16000, -24000, 24000, -16000), {17000, -23000}, {25000, -20000}, ColourOutline},
      {std::move(text), {0, 0}, {0, 0}, ColourS1},
  };
  for (const auto& c : cases) {
    auto copy = NewObject();
    CopyObject(*c.element, *copy);
    copy->Clearance = 0;
    s.Add(std::move(copy));
  }
  s.Paint();
  for (const auto& c : cases) {
    if (c.element->Kind == KindText) continue;
    EXPECT_EQ(s.At(c.inside.x, c.inside.y), s.Colours[c.colour]) << int(c.element->Kind);
    EXPECT_NE(s.At(c.outside.x, c.outside.y), s.Colours[c.colour]) << int(c.element->Kind);
  }
  // The text's one stroke runs through the middle of its bounding box.
  const Element& text2 = *s.PaintedBoard.Objects.back();
  ASSERT_FALSE(text2.Strokes.empty());
  const PointF a = text2.Strokes[0]->Points.front(), b = text2.Strokes[0]->Points.back();
  EXPECT_EQ(s.At((a.x + b.x) / 2, (a.y + b.y) / 2), s.Colours[ColourS1]);
}

TEST(BoardPainter, HatchedZonesAndSolderMaskCutouts) {
  Scene s;
  Element& hatched = s.Add(Square(LayerC1, 5000, -35000, 35000, -5000));
  hatched.SetHatched(true);
  hatched.SetAutomaticHatchWidth(false);
  hatched.SetHatchWidth(10000);  // lines every mm, half a mm wide
  s.Paint();
  EXPECT_EQ(s.At(10000, -17500), s.Colours[ColourC1]);  // on the line x = 10000
  EXPECT_EQ(s.At(17500, -20000), s.Colours[ColourC1]);  // on the line y = −20000
  EXPECT_EQ(s.At(15000, -15000), s.Background());       // between the lines
  EXPECT_EQ(s.At(5000, -15000), s.Colours[ColourC1]);   // the border
  // A solder-mask cut-out: its border in the layer colour, a grey hatch inside.
  s.PaintedBoard.Objects.clear();
  Element& mask = s.Add(Square(LayerC1, 5000, -35000, 35000, -5000));
  mask.MaskCutout = 1;
  s.Paint();
  int grey = 0, other = 0;
  for (int x = 100; x < 300; ++x) {
    const ColourCode c = FromQColor(s.Frame.pixelColor(x, 200));
    // Anti-aliased diagonal lines: shades of the grey 0x7F7F7F.
    if (c != s.Background() && RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c) && RedOf(c) <= 0x7F) ++grey;
    else if (c != s.Background()) ++other;
  }
  EXPECT_GE(grey, 20);  // 1-pixel lines every 10 pixels
  EXPECT_EQ(other, 0);  // nothing in the layer colour inside
  EXPECT_GT(BlueOf(s.At(5000, -20000)), 150);  // the 1.5-pixel border
}

TEST(BoardPainter, LegacyFontLabelsInABoldFont) {
  Scene s;
  auto label = NewObject();
  label->Kind = KindLegacyText;
  label->Layer = LayerS1;
  label->X = 5000;  // the upper left corner
  label->Y = -5000;
  label->SetLegacyTextHeight(-3000);  // 30 pixels high
  label->Text = "HHHH";
  Element& l = s.Add(std::move(label));
  auto inkIn = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += FromQColor(s.Frame.pixelColor(x, y)) == s.Colours[ColourS1];
    return n;
  };
  s.Paint();
  EXPECT_GT(inkIn(50, 50, 150, 80), 100);  // right of and below the corner
  EXPECT_EQ(inkIn(0, 0, 400, 48), 0);
  l.SetLegacyTextRotation(90);  // turned clockwise: the text runs downwards, left of the corner
  s.Paint();
  EXPECT_GT(inkIn(20, 50, 50, 150), 100);
  EXPECT_EQ(inkIn(52, 0, 400, 400), 0);
}

TEST(BoardPainter, TrackNarrowerThanAPixelStillColoursAPixel) {
  Scene s;
  s.Add(NoClearance(
      MakeTrack(LayerC1, 30, {{5000, -20050}, {35000, -20050}})));  // 0.3 pixels wide, through pixel centres
  s.Paint();
  const ColourCode c = s.At(20000, -20050), layer = s.Colours[ColourC1];
  EXPECT_GE(BlueOf(c), BlueOf(layer) * 9 / 10);
  EXPECT_GE(GreenOf(c), GreenOf(layer) * 9 / 10);
  EXPECT_EQ(s.At(20000, -20050 + 200), s.Background());
}

// A pad with a clearance ring and one thermal spoke (up) in the plane of its layer.
struct PlaneScene : Scene {
  PlaneScene() {
    PaintedBoard.Settings.GroundPlane[LayerC1 - 1] = 1;
    auto pad = NewPad({20000, -20000}, 4000, 1500, FormRound, LayerC1);
    pad->Clearance = 2000;
    pad->SetThermal(true);
    SetThermalMask(*pad, 0x01, LayerC1);
    Add(std::move(pad));
  }
  ColourCode Plane() const { return DarkenedColour(Colours[ColourC1]); }
};

TEST(BoardPainter, GroundPlaneKnockOutRingAndSpoke) {
  PlaneScene s;
  s.Paint();
  EXPECT_EQ(s.At(20000, -20000), s.Background());              // drill hole
  EXPECT_EQ(s.At(20000 - 3000, -20000), s.Colours[ColourC1]);  // pad copper
  EXPECT_EQ(s.At(20000 - 5000, -20000), s.Background());       // the knock-out ring
  EXPECT_EQ(s.At(20000 + 5000, -20000), s.Background());
  EXPECT_EQ(s.At(20000, -20000 - 5000), s.Background());
  EXPECT_EQ(s.At(20000, -20000 + 5000), s.Plane());            // the spoke bridges the ring upwards
  EXPECT_EQ(s.At(20000 - 7000, -20000), s.Plane());            // plane beyond the ring
  EXPECT_EQ(s.At(2000, -38000), s.Plane());
  // Without darkening the plane takes the layer colour itself.
  s.Options.DarkenPlanes = false;
  s.Paint();
  EXPECT_EQ(s.At(20000 - 7000, -20000), s.Colours[ColourC1]);
  // Switching the plane off removes fill, ring and spoke at once.
  s.PaintedBoard.Settings.GroundPlane[LayerC1 - 1] = 0;
  s.Paint();
  EXPECT_EQ(s.At(20000 - 7000, -20000), s.Background());
  EXPECT_EQ(s.At(20000, -20000 + 5000), s.Background());
}

TEST(BoardPainter, AnElementLeftOutOfTheFrameLeavesNoTrace) {
  // A drag that reshapes an element draws the new shape over the frame; the
  // old one must not show beside it: no copper, hole, knock-out or handles.
  PlaneScene s;
  Element& track = s.Add(NoClearance(MakeTrack(LayerC1, 2000, {{5000, -5000}, {35000, -5000}})));
  track.Selected = 1;
  s.Options.LeftOut = 0;  // the pad
  s.Paint();
  for (double x : {20000.0 - 5000, 20000.0 - 3000, 20000.0}) EXPECT_EQ(s.At(x, -20000), s.Plane()) << x;
  EXPECT_EQ(s.At(10000, -5000), SelectionColour(s.Colours)) << "the others are painted as before";
  EXPECT_EQ(s.At(20000, -5000), HighlightColour(s.Colours)) << "with the handles of the selection";
  s.Options.LeftOut = 1;  // the selected track: its node handles go with it
  s.Paint();
  EXPECT_EQ(s.At(20000, -20000), s.Background()) << "the pad is back";
  for (double x : {5000.0, 10000.0, 20000.0, 35000.0}) EXPECT_EQ(s.At(x, -5000), s.Plane()) << x;
}

TEST(BoardPainter, RubberBandsJoinPadCentresOncePerPair) {
  Scene s;
  // Pad centres in the middle of a pixel, so that the one-pixel lines cover whole pixels.
  Element& a = s.Add(NewPad({5050, -5050}, 1000, 400, FormRound, LayerC1));
  Element& b = s.Add(NewPad({35050, -5050}, 1000, 400, FormRound, LayerC1));
  Element& c = s.Add(NewSmdPad({35050, -35050}, 1000, 1000, LayerC2));
  a.Connections = {&b};
  b.Connections = {&a, &c};  // c's list lacks b: the band still shows, once
  s.Paint();
  EXPECT_EQ(s.At(20050, -5050), s.Colours[ColourRubberBand]);
  EXPECT_EQ(s.At(35050, -20050), s.Colours[ColourRubberBand]);
  EXPECT_EQ(s.At(20050, -20050), s.Background());
  BoardViewCache cache;
  cache.Rebuild(s.PaintedBoard.Objects);
  EXPECT_EQ(cache.RubberBands(), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
  // A band is shown while both its pads are.
  s.PaintedBoard.Settings.Visible[LayerC2 - 1] = 0;
  s.Paint();
  EXPECT_EQ(s.At(20050, -5050), s.Colours[ColourRubberBand]);
  EXPECT_EQ(s.At(35050, -20050), s.Background());
}

// Hatched in the outline layer's colour: the rectangle, or the outlines when
// the marker has them; only on screen frames.
TEST(BoardPainter, RuleMarkersAreHatchedOverTheFrame) {
  Scene s;
  std::vector<RuleMarker> markers(2);
  markers[0].Rect = {2000, -12000, 12000, -2000};
  markers[1].Rect = {20000, -38000, 38000, -20000};  // drawn as its outline only
  markers[1].Outlines = {{{22000, -24000}, {30000, -24000}, {30000, -22000}, {22000, -22000}}};
  s.Options.RuleMarkers = &markers;
  const ColourCode hatch = LayerColour(s.Colours, LayerO);
  auto hatched = [&](int x0, int y0, int x1, int y1) {
    int count = 0, all = 0;
    for (int x = x0; x < x1; x += 100)
      for (int y = y0; y < y1; y += 100, ++all) count += s.At(x + 50, y + 50) == hatch;
    return std::pair{count, all};
  };
  s.Paint();
  const auto [inRect, rectPixels] = hatched(3000, -11000, 11000, -3000);
  EXPECT_GT(inRect, rectPixels / 10);
  EXPECT_LT(inRect, rectPixels * 9 / 10) << "a hatch, not a fill";
  EXPECT_GT(hatched(22500, -23500, 29500, -22500).first, 0);
  EXPECT_EQ(hatched(22000, -36000, 36000, -26000).first, 0) << "outside the outline, inside the rectangle";
  EXPECT_EQ(hatched(14000, -18000, 18000, -2000).first, 0);
  s.Options.Target = PaintTarget::BitmapExport;
  s.Paint();
  EXPECT_EQ(hatched(3000, -11000, 11000, -3000).first, 0);
}

TEST(BoardPainter, TheDimmedHighlightIsAFaintBlendOfTheSelectionColour) {
  Scene s;
  s.Add(NoClearance(MakeTrack(LayerC1, 5000, {{5000, -20000}, {35000, -20000}}))).Selected = 1;
  s.Options.DimmedSelection = true;
  s.Paint();
  const ColourCode selection = SelectionColour(s.Colours), background = s.Background();
  const ColourCode dimmed = s.At(10000, -20000);  // away from the edit handles
  for (auto channel : {RedOf, GreenOf, BlueOf})
    EXPECT_NEAR(channel(dimmed), 0.2 * channel(selection) + 0.8 * channel(background), 1);
  EXPECT_NE(dimmed, selection);
}

TEST(BoardPainter, CutoutZoneClearsThePlane) {
  PlaneScene s;
  Element& cut = s.Add(Square(LayerC1, 2000, -10000, 10000, -2000));
  cut.Cutout = 1;
  s.Paint();
  EXPECT_EQ(s.At(6000, -6000), s.Background());
  EXPECT_EQ(s.At(12000, -6000), s.Plane());
  // With another layer active the cut-out is not drawn, but the plane of C1 is
  // still shown with its hole.
  s.PaintedBoard.Settings.ActiveLayer = LayerC2;
  s.Paint();
  EXPECT_EQ(s.At(6000, -6000), s.Background());
  EXPECT_EQ(s.At(12000, -6000), s.Plane());
}

TEST(BoardPainter, KnockOutsShowThePlanesPaintedBefore) {
  PlaneScene s;
  s.PaintedBoard.Settings.GroundPlane[LayerC2 - 1] = 1;  // C2 is painted first while C1 is active
  s.Paint();
  EXPECT_EQ(s.At(20000 - 5000, -20000), DarkenedColour(s.Colours[ColourC2]));
  EXPECT_EQ(s.At(20000 - 7000, -20000), s.Plane());
  s.Options.AllPlanes = false;
  s.Paint();
  EXPECT_EQ(s.At(20000 - 5000, -20000), s.Background());
  // A through-plated pad knocks out the planes of every visible copper layer.
  s.Options.AllPlanes = true;
  s.PaintedBoard.Objects[0]->ThroughPlated = 1;
  s.Paint();
  EXPECT_EQ(s.At(20000 - 3500, -20000 - 3500), s.Background());  // between the spokes of C2 (1, 3, 5, 7)
  EXPECT_EQ(s.At(20000 - 5000, -20000), DarkenedColour(s.Colours[ColourC2]));
  EXPECT_EQ(s.At(20000 - 3000, -20000), s.Colours[ColourVia]);
}

TEST(BoardPainter, GridIsDrawnOnlyAboveSixPixels) {
  Scene s;
  s.View.GridVisible = true;
  s.View.Grid = 1000;  // 0.1 mm
  s.View.GridMarking = 0;
  auto gridPixels = [&] {
    int n = 0;
    for (int x = 0; x < s.Frame.width(); ++x)
      if (FromQColor(s.Frame.pixelColor(x, 155)) == s.Colours[ColourLineGrid]) ++n;
    return n;
  };
  s.Paint();
  EXPECT_EQ(gridPixels(), 40);  // every 10 pixels across the board
  EXPECT_EQ(FromQColor(s.Frame.pixelColor(100, 155)), s.Colours[ColourLineGrid]);
  s.View.Zoom = 0.005;  // 5 pixels per step
  s.Paint();
  EXPECT_EQ(gridPixels(), 0);
  // Dots, with a cross at every marked point (here the origin's column and row).
  s.View.Zoom = 0.01;
  s.View.DotGrid = true;
  s.View.GridMarking = 4;
  s.View.GridOrigin = {0, 0};
  s.Paint();
  EXPECT_EQ(FromQColor(s.Frame.pixelColor(50, 50)), s.Colours[ColourDotGrid]);
  EXPECT_EQ(FromQColor(s.Frame.pixelColor(51, 50)), s.Background());
  EXPECT_EQ(FromQColor(s.Frame.pixelColor(43, 40)), s.Colours[ColourDotGrid]);  // cross at (40, 40): 3 right
  EXPECT_EQ(FromQColor(s.Frame.pixelColor(40, 37)), s.Colours[ColourDotGrid]);  // and 3 up
  EXPECT_EQ(FromQColor(s.Frame.pixelColor(44, 40)), s.Background());
}

// A C1 track across and a C2 track down, crossing at (2, −2) mm. Transparent
// drawing subtracts the layer colours from a light background and adds them on
// a dark one, each channel stopping at 0 or 255; opaque drawing puts the active
// layer on top.
TEST(BoardPainter, TransparencyMixesTheColoursWhereLayersOverlap) {
  const struct {
    const char* Name;
    ColourCode Background, C1, C2;
    bool Transparent;
    int ActiveLayer;
    ColourCode Crossing, C1Alone, C2Alone;
  } cases[] = {
      {"subtractive on white", Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(0, 0, 255), true, LayerC1, Rgb(0, 0, 0),
       Rgb(255, 0, 0), Rgb(0, 0, 255)},
      {"opaque on white", Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(0, 0, 255), false, LayerC1, Rgb(255, 0, 0),
       Rgb(255, 0, 0), Rgb(0, 0, 255)},
      {"additive on black", Rgb(0, 0, 0), Rgb(200, 0, 0), Rgb(100, 150, 0), true, LayerC1, Rgb(255, 150, 0),
       Rgb(200, 0, 0), Rgb(100, 150, 0)},
      {"opaque, C2 active", Rgb(0, 0, 0), Rgb(200, 0, 0), Rgb(100, 150, 0), false, LayerC2, Rgb(100, 150, 0),
       Rgb(200, 0, 0), Rgb(100, 150, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Scene s;
    s.Colours.Colours[ColourBackground] = c.Background;
    s.Colours.Colours[ColourC1] = c.C1;
    s.Colours.Colours[ColourC2] = c.C2;
    s.Add(NoClearance(MakeTrack(LayerC1, 4000, {{5000, -20000}, {35000, -20000}})));
    s.Add(NoClearance(MakeTrack(LayerC2, 4000, {{20000, -5000}, {20000, -35000}})));
    s.Options.Transparent = c.Transparent;
    s.PaintedBoard.Settings.ActiveLayer = c.ActiveLayer;
    s.Paint();
    EXPECT_EQ(s.At(20000, -20000), c.Crossing);
    EXPECT_EQ(s.At(10000, -20000), c.C1Alone);
    EXPECT_EQ(s.At(20000, -10000), c.C2Alone);
    EXPECT_EQ(s.At(10000, -10000), c.Background);
  }
}

TEST(BoardPainter, PadWithoutCopperShowsOnlyTheHoleMarker) {
  Scene s;
  s.Add(NewPad({20000, -20000}, 6000, 6000, FormRound, LayerC1));
  s.Paint();
  const ColourCode layer = s.Colours[ColourC1];
  // The marker's lines are one pixel wide and anti-aliased: near a point on
  // them some pixel is mostly the layer colour.
  auto marked = [&](double x, double y) {
    int best = 0;
    for (double dx : {-100, 0, 100})
      for (double dy : {-100, 0, 100}) best = std::max(best, BlueOf(s.At(x + dx, y + dy)));
    return best >= BlueOf(layer) / 2;
  };
  EXPECT_EQ(s.At(20000 + 3000, -20000 + 2000), s.Background());  // inside, off the cross: no copper
  EXPECT_TRUE(marked(21000, -21000));                              // on the cross
  EXPECT_TRUE(marked(20000 - 6000, -20000));                       // on the circle
  EXPECT_FALSE(marked(20000 - 4500, -20000));
  EXPECT_EQ(s.At(20000 - 7000, -20000), s.Background());
}

TEST(BoardPainter, DrillHoleColours) {
  Scene s;
  s.Add(NewPad({20000, -20000}, 6000, 2000, FormRound, LayerC1));
  const struct {
    uint8_t option;
    ColourCode colour;
  } cases[] = {{DrillBackground, Rgb(0, 0, 0)}, {DrillWhite, Rgb(255, 255, 255)}, {DrillBlack, Rgb(0, 0, 0)}};
  for (const auto& c : cases) {
    s.Options.DrillColour = c.option;
    s.Paint();
    EXPECT_EQ(s.At(20000, -20000), c.colour);
    EXPECT_EQ(s.At(20000 + 4000, -20000), s.Colours[ColourC1]);
  }
}

TEST(BoardPainter, SelectionHiddenLayersAndMaskView) {
  Scene s;
  Element& track = s.Add(NoClearance(MakeTrack(LayerC2, 4000, {{5000, -10000}, {35000, -10000}})));
  Element& silk = s.Add(NoClearance(MakeTrack(LayerS1, 4000, {{5000, -20000}, {35000, -20000}})));
  Element& smd = s.Add(NewSmdPad({20000, -30000}, 6000, 4000, LayerC1));
  track.Selected = 1;
  s.Paint();
  EXPECT_EQ(s.At(10000, -10000), SelectionColour(s.Colours));
  EXPECT_EQ(s.At(20000, -10000), HighlightColour(s.Colours));  // the handle at the middle of its edge
  EXPECT_EQ(s.At(20000, -20000), s.Colours[ColourS1]);
  EXPECT_EQ(s.At(20000, -30000), s.Colours[ColourC1]);
  s.PaintedBoard.Settings.Visible[LayerS1 - 1] = 0;
  s.PaintedBoard.Settings.Visible[LayerC2 - 1] = 0;
  s.Options.MaskView = true;
  s.Paint();
  EXPECT_EQ(s.At(10000, -10000), s.Background());  // hidden layers hide selected elements too
  EXPECT_EQ(s.At(20000, -20000), s.Background());
  EXPECT_EQ(s.At(20000, -30000), s.Colours[ColourOutline]);  // solder-mask opening
  (void)silk;
  (void)smd;
}

TEST(BoardPainter, OnlyElementsInViewAreDrawnAndTheCacheAgrees) {
  Scene s;
  for (int i = 0; i < 20; ++i)
    s.Add(NoClearance(MakeTrack(LayerC1, 1000, {{float(2000 * i), -20000}, {float(2000 * i + 1000), -21000}})));
  s.View.Zoom = 0.05;  // 500 pixels per mm: x from 0.8 to 1.6 mm, y from −1.6 to −2.4 mm in view
  s.View.ScrollX = 400;
  s.View.ScrollY = 800;
  BoardViewCache cache;
  cache.Rebuild(s.PaintedBoard.Objects);
  BoardPainter withCache(s.PaintedBoard, s.View, s.Colours, s.Options, &cache);
  withCache.Paint(s.Frame);
  BoardPainter without(s.PaintedBoard, s.View, s.Colours, s.Options);
  without.Paint(s.Frame);
  EXPECT_EQ(withCache.ElementsInView(), without.ElementsInView());
  EXPECT_EQ(without.ElementsInView(), (std::vector<int>{3, 4, 5, 6, 7, 8}));
  // A cache of another list is not used.
  s.Add(NoClearance(MakeTrack(LayerC1, 1000, {{12000, -20000}, {12500, -20000}})));
  BoardPainter stale(s.PaintedBoard, s.View, s.Colours, s.Options, &cache);
  stale.Paint(s.Frame);
  EXPECT_EQ(stale.ElementsInView(), (std::vector<int>{3, 4, 5, 6, 7, 8, 20}));
}

TEST(BoardPainter, BandsPaintedTogetherGiveTheSameFrame) {
  PlaneScene s;
  s.PaintedBoard.Settings.GroundPlane[LayerC2 - 1] = 1;
  s.View.GridVisible = true;
  s.View.Grid = 2540;
  s.Add(NoClearance(MakeTrack(LayerC2, 3000, {{3000, -3000}, {37000, -37000}})));
  s.Add(NoClearance(MakeTrack(LayerC1, 700, {{3000, -37000}, {37000, -3000}}))).Selected = 1;
  Element& hatched = s.Add(Square(LayerS1, 25000, -35000, 35000, -25000));
  hatched.SetHatched(true);
  Element& mask = s.Add(Square(LayerC1, 2000, -15000, 12000, -25000));
  mask.MaskCutout = 1;
  auto smd = NewSmdPad({8000, -33000}, 5000, 3000, LayerC2);
  smd->SetThermal(true);
  s.Add(std::move(smd));
  for (bool transparent : {false, true}) {
    for (ColourCode background : {Rgb(0, 0, 0), Rgb(255, 255, 255)}) {
      s.Options.Transparent = transparent;
      s.Colours.Colours[ColourBackground] = background;
      s.Options.Threads = 1;
      s.Paint();
      const QImage whole = s.Frame;
      s.Options.Threads = 4;  // four bands of 100 rows
      s.Paint();
      // Qt flattens the curves of a stroke more coarsely where they leave the
      // device, so a corner cut by a band edge may differ by a shade.
      int differing = 0, worst = 0;
      for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
          const ColourCode a = FromQColor(s.Frame.pixelColor(x, y)), b = FromQColor(whole.pixelColor(x, y));
          const int d = std::max({std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)),
                                  std::abs(BlueOf(a) - BlueOf(b))});
          differing += d > 0;
          worst = std::max(worst, d);
        }
      EXPECT_LE(differing, 4) << transparent << " " << background;
      EXPECT_LE(worst, 16) << transparent << " " << background;
    }
  }
}

TEST(BoardPainter, DragPreviewDrawsMovedElementsOverTheLastFrame) {
  PlaneScene s;
  s.Paint();
  const QImage last = s.Frame;
  auto moved = NoClearance(MakeTrack(LayerC1, 2000, {{5000, -8000}, {15000, -8000}}));
  moved->Clearance = 1000;
  BoardPainter painter(s.PaintedBoard, s.View, s.Colours, s.Options);
  QImage preview;
  painter.PaintDragPreview(preview, last, {moved.get()}, 0, -2000);  // drawn 0.2 mm lower
  s.Frame = preview;
  const ColourCode layer = s.Colours[ColourC1], plane = s.Plane();
  auto blend = [](int over, int under) { return (over * 230 + under * 25 + 127) / 255; };
  const ColourCode c = s.At(10000, -10000);
  EXPECT_NEAR(BlueOf(c), blend(BlueOf(layer), BlueOf(0x464646)), 1);
  EXPECT_NEAR(GreenOf(c), blend(GreenOf(layer), GreenOf(0x464646)), 1);
  EXPECT_EQ(s.At(10000, -10000 + 1700), Rgb(0x46, 0x46, 0x46));  // its knock-out, in dark grey
  EXPECT_EQ(s.At(10000, -8000 + 1000 + 1500), plane);              // the old place is as it was
  EXPECT_EQ(s.At(20000 - 3000, -20000), layer);
}

}  // namespace
}  // namespace lumvek
