#include <gtest/gtest.h>

#include "geometry/padshapes.h"
#include "geometry/polygon.h"
#include "geometry/queries.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

TEST(Queries, HitTestOnScreenWidensByOneAndAHalfPixels) {
  auto t = MakeTrack(LayerC1, 2000, {{0, 0}, {100000, 0}});
  EXPECT_TRUE(HitTest(*t, {50000, 900}, false, 0.01));
  EXPECT_FALSE(HitTest(*t, {50000, 1200}, false, 0.01));
  // zoom 0.01 px/unit: round(3 / 0.01) = 300 units wider, 150 on each side.
  EXPECT_TRUE(HitTest(*t, {50000, 1120}, true, 0.01));
  EXPECT_FALSE(HitTest(*t, {50000, 1200}, true, 0.01));
}

TEST(Queries, MaskCutoutZonesAreHitOnTheirBorderOnly) {
  auto zone = NewZone(500, LayerC1);
  zone->MaskCutout = 1;
  for (PointF p : {PointF{0, 0}, PointF{100000, 0}, PointF{100000, 100000}, PointF{0, 100000}}) AddPoint(*zone, p);
  EXPECT_TRUE(HitTestCutoutZone(*zone, {50000, 1500}, false, 1));
  EXPECT_FALSE(HitTestCutoutZone(*zone, {50000, 50000}, false, 1));
  EXPECT_FALSE(HitTestCutoutZone(*zone, {50000, 2500}, false, 1));
  zone->Layer = LayerS1;  // not a solder-mask cut-out off the outer copper layers
  EXPECT_FALSE(HitTestCutoutZone(*zone, {50000, 1500}, false, 1));
}

TEST(Queries, NodeAtFindsVerticesThenEdgeMidpoints) {
  auto t = MakeTrack(LayerC1, 2100, {{0, 0}, {100000, 0}, {100000, 100000}});  // catch half-size 1000
  const double zoom = 0.1;  // 1000 units are 100 pixels: no minimum applies
  EXPECT_EQ(NodeAt(*t, {999, -999}, zoom), 0);
  EXPECT_EQ(NodeAt(*t, {1000, 0}, zoom), -1);  // the square is half-open
  EXPECT_EQ(NodeAt(*t, {100500, 99500}, zoom), 2);
  EXPECT_EQ(NodeAt(*t, {50000, 0}, zoom), EdgeNodeBase + 0);
  EXPECT_EQ(NodeAt(*t, {100000, 50000}, zoom), EdgeNodeBase + 1);
  EXPECT_EQ(NodeAt(*t, {50000, 50000}, zoom), -1);  // no closing edge for tracks
  auto zone = NewZone(2100, LayerC1);
  for (PointF p : t->Points) AddPoint(*zone, p);
  EXPECT_EQ(NodeAt(*zone, {50000, 50000}, zoom), EdgeNodeBase + 2);
  // At a small zoom the catch area is at least 3 pixels.
  EXPECT_EQ(NodeAt(*t, {2500, 0}, 0.001), 0);

  auto arc = NewCircle({0, 0}, 11000, 9000, LayerS1);
  arc->SetStartAngle(0);
  arc->SetEndAngle(90000);
  EXPECT_EQ(NodeAt(*arc, {10000, 500}, zoom), 0);
  EXPECT_EQ(NodeAt(*arc, {500, 10000}, zoom), 1);
  EXPECT_EQ(NodeAt(*arc, {7071, 7071}, zoom), -1);
}

TEST(Queries, ObjectAtPrefersPadsAndRealCopper) {
  Board board;
  board.Settings.Visible = {1, 1, 1, 1, 0, 0, 1};
  board.Settings.GroundPlane[LayerC1 - 1] = 1;
  board.Settings.ActiveLayer = LayerC1;
  ElementList& l = board.Objects;
  l.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerC1));          // 0
  l.push_back(MakeTrack(LayerC1, 3000, {{-50000, 0}, {50000, 0}}));     // 1, drawn above the pad
  auto cut = NewZone(100, LayerC1);
  cut->Cutout = 1;
  for (PointF p : {PointF{-60000, -60000}, PointF{60000, -60000}, PointF{0, 60000}}) AddPoint(*cut, p);
  l.push_back(std::move(cut));                                          // 2, topmost
  const double zoom = 0.01;
  EXPECT_EQ(ObjectAt(board, {0, 0}, LayerC1, nullptr, false, zoom), 0);
  EXPECT_EQ(ObjectAt(board, {30000, 0}, LayerC1, nullptr, false, zoom), 1);
  EXPECT_EQ(ObjectAt(board, {0, -40000}, LayerC1, nullptr, false, zoom), 2);
  EXPECT_EQ(ObjectAt(board, {0, -40000}, LayerC1, nullptr, true, zoom), -1);
  EXPECT_EQ(ObjectAt(board, {30000, 0}, LayerC1, l[1].get(), false, zoom), 2);
  EXPECT_EQ(ObjectAt(board, {30000, 0}, LayerC2, nullptr, false, zoom), -1);
  // A cut-out is visible only on the active layer with its plane on.
  board.Settings.ActiveLayer = LayerC2;
  EXPECT_EQ(ObjectAt(board, {0, -40000}, LayerC1, nullptr, false, zoom), -1);
  // Hidden layers are not picked.
  board.Settings.Visible[LayerC1 - 1] = 0;
  EXPECT_EQ(ObjectAt(board, {30000, 0}, LayerC1, nullptr, false, zoom), -1);
}

TEST(Queries, ThroughPlatedPadsWinOverPlainPads) {
  Board board;
  board.Objects.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerC2));
  board.Objects.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerC1));
  board.Objects[0]->ThroughPlated = 1;
  EXPECT_EQ(ObjectAt(board, {0, 0}, 0, nullptr, false, 0.01), 0);
  EXPECT_EQ(ObjectAt(board, {0, 0}, LayerC1, nullptr, false, 0.01), 0);
}

TEST(Queries, BoundingBoxAndRedrawExtent) {
  auto pad = NewPad({100, 200}, 8000, 4000, FormRound, LayerC1);
  pad->Clearance = 500;
  EXPECT_EQ(BoundingBox(*pad), (RectI{-7900, -7800, 8100, 8200}));
  EXPECT_EQ(RedrawExtent(*pad), (RectI{-8400, -8300, 8600, 8700}));

  // A quarter arc from 0° to 90° does not reach the left and bottom extremes.
  auto arc = NewCircle({0, 0}, 10000, 8000, LayerS1);
  arc->SetStartAngle(0);
  arc->SetEndAngle(90000);
  arc->Clearance = 100;
  const RectI r = RedrawExtent(*arc);
  // The 0° side counts as 360° after the start, so it is pulled to the start
  // point and widened by the ring width: generous, never too small.
  EXPECT_EQ(r.MaxX, 12100);
  EXPECT_EQ(r.MaxY, 10100);
  EXPECT_EQ(r.MinX, -2100);  // x of the stop point (0) − (Ro − Ri) − clearance
  EXPECT_EQ(r.MinY, -2100);
  auto full = NewCircle({0, 0}, 10000, 8000, LayerS1);
  EXPECT_EQ(RedrawExtent(*full), (RectI{-10000, -10000, 10000, 10000}));
}

TEST(Queries, CentresFirstPointsAndSnapping) {
  auto smd = NewSmdPad({500, 600}, 1000, 400, LayerC1);
  EXPECT_EQ(CentreOf(*smd), (PointF{500, 600}));
  EXPECT_EQ(FirstPoint(*smd), (PointI{500, 600}));
  auto t = MakeTrack(LayerC1, 1000, {{10, 20}, {30000, 20}});
  EXPECT_FALSE(CentreOf(*t).has_value());
  EXPECT_EQ(FirstPoint(*t), (PointI{10, 20}));
  EXPECT_EQ(NearestPoint(*t, {20000, 0}), (PointF{30000, 20}));
  EXPECT_EQ(NearestPoint(*t, {15005, 0}), (PointF{10, 20}));  // a tie goes to the first

  auto zone = NewZone(0, LayerC1);
  for (PointF p : {PointF{0, 0}, PointF{10000, 0}, PointF{10000, -4000}}) AddPoint(*zone, p);
  const auto c = CentreOf(*zone);
  ASSERT_TRUE(c.has_value());
  EXPECT_NEAR(c->x, 5000, 60);
  EXPECT_NEAR(c->y, -2000, 60);

  auto arc = NewCircle({0, 0}, 11000, 9000, LayerS1);
  arc->SetStartAngle(0);
  arc->SetEndAngle(180000);  // sweep 180°: one sixth is 30°
  EXPECT_EQ(FirstPoint(*arc), (PointI{10000, 0}));
  EXPECT_EQ(NearestPoint(*arc, {10000, 1000}), (PointF{10000, 0}));
  const PointF stop = NearestPoint(*arc, {-10000, 2000});
  EXPECT_NEAR(stop.x, -10000, 1);
  EXPECT_NEAR(stop.y, 0, 1);
  EXPECT_EQ(NearestPoint(*arc, {0, 10000}), (PointF{0, 0}));  // the middle snaps to the centre
  auto label = NewText({0, 0}, "x", 1, 1, 1, false, false, 0, LayerS1);
  EXPECT_EQ(NearestPoint(*label, {5, 5}), (PointF{-1, -1}));  // no strokes
}

TEST(Polygons, PredicatesForTheDesignRuleCheck) {
  const Contour square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const Contour inner{{10, 10}, {90, 10}, {50, 90}};
  const Contour crossing{{50, 50}, {150, 50}, {150, 150}, {50, 150}};
  const Contour apart{{200, 200}, {300, 200}, {300, 300}};
  EXPECT_TRUE(PointInContour(square, {50, 50}));
  EXPECT_FALSE(PointInContour(square, {150, 50}));
  EXPECT_TRUE(AllVerticesInside(inner, square));
  EXPECT_FALSE(AllVerticesInside(crossing, square));
  EXPECT_TRUE(ContoursOverlap(inner, square));  // contained counts as overlap
  EXPECT_TRUE(ContoursOverlap(crossing, square));
  EXPECT_FALSE(ContoursOverlap(apart, square));
  const auto points = CrossingPoints(crossing, square);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], (PointF{100, 50}));
  EXPECT_EQ(points[1], (PointF{50, 100}));
  EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 0}, {10, 0}, {10, 10}));  // touching ends
  EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 0}, {0, 1}, {10, 1}));
}

}  // namespace
}  // namespace lumvek
