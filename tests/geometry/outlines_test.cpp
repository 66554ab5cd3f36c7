#include <cmath>
#include <gtest/gtest.h>

#include "geometry/outlines.h"
#include "geometry/padshapes.h"
#include "geometry/polygon.h"
#include "geometry/queries.h"

namespace lumvek {
namespace {

// Round caps are polygons whose points need not hit the apex of the cap, so
// an outline's bounds may fall short of the ideal by a fraction of the width.
void ExpectBoundsNear(const Outline& outline, RectI ideal, int32_t tolerance) {
  const RectI r = OutlineBounds(outline);
  EXPECT_NEAR(r.MinX, ideal.MinX, tolerance);
  EXPECT_NEAR(r.MinY, ideal.MinY, tolerance);
  EXPECT_NEAR(r.MaxX, ideal.MaxX, tolerance);
  EXPECT_NEAR(r.MaxY, ideal.MaxY, tolerance);
  EXPECT_LE(ideal.MinX, r.MinX);
  EXPECT_GE(ideal.MaxX, r.MaxX);
}

TEST(Outlines, DirectionsAreExactOnTheAxes) {
  const struct {
    PointI to;
    double radians;
  } cases[] = {{{5, 0}, 0}, {{0, 5}, M_PI / 2}, {{-5, 0}, M_PI}, {{0, -5}, 3 * M_PI / 2}, {{0, 0}, 0}};
  for (const auto& c : cases) EXPECT_EQ(DirectionCounterclockwise({0, 0}, c.to), c.radians);
  EXPECT_NEAR(DirectionCounterclockwise({0, 0}, {1, -1}), 7 * M_PI / 4, 1e-12);
}

TEST(Outlines, SegmentWithRoundCapsRunsCounterclockwise) {
  // Width 3000: 3000/3000 + 3 = 4 points per cap, plus the two side points.
  const Contour c = SegmentOutline({0, 0}, {10000, 0}, 3000, false, false);
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[0], (PointI{10000, -1500}));  // right side at P2
  EXPECT_EQ(c[2], (PointI{11500, 0}));      // cap apex
  EXPECT_EQ(c[4], (PointI{10000, 1500}));   // left side at P2
  EXPECT_EQ(c[5], (PointI{0, 1500}));       // left side at P1
  EXPECT_EQ(c[7], (PointI{-1500, 0}));
  EXPECT_EQ(c[9], (PointI{0, -1500}));
  double area = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    const PointI a = c[i], b = c[(i + 1) % c.size()];
    area += double(a.x) * b.y - double(b.x) * a.y;
  }
  EXPECT_GT(area, 0);  // counter-clockwise
}

TEST(Outlines, SquareCapsUseTheFactor1414) {
  const Contour c = SegmentOutline({0, 0}, {10000, 0}, 2000, true, true);
  ASSERT_EQ(c.size(), 4u);
  // 1000 × 1.414 at ±45°: 999.8 → 1000 after rounding.
  EXPECT_EQ(c[0], (PointI{11000, -1000}));
  EXPECT_EQ(c[1], (PointI{11000, 1000}));
  EXPECT_EQ(c[2], (PointI{-1000, 1000}));
  EXPECT_EQ(c[3], (PointI{-1000, -1000}));
}

TEST(Outlines, PadPointCounts) {
  // Round pad of radius 0.8 mm: f = round(3.2) = 3, 3 + 1 + 12 = 16 points.
  auto round = NewPad({0, 0}, 8000, 4000, FormRound, LayerC1);
  const Outline o = ElementOutlines(*round);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].size(), 16u);
  for (const auto& p : o[0]) EXPECT_NEAR(std::hypot(p.x, p.y), 8000, 1);
  // f = round(10000/2500) = 4, even: 16 points as well; radius 12500: f = 5 → 18.
  EXPECT_EQ(ElementOutlines(*NewPad({0, 0}, 12500, 0, FormRound, LayerC1))[0].size(), 18u);

  auto oval = NewPad({0, 0}, 5000, 2000, FormOvalH, LayerC1);
  ExpectBoundsNear(ElementOutlines(*oval), {-10000, -5000, 10000, 5000}, 200);
  // Grown by 2000: margin 1000 on every side.
  ExpectBoundsNear(ElementOutlines(*oval, {.Grow = 2000}), {-11000, -6000, 11000, 6000}, 200);
  auto octagon = NewPad({0, 0}, 5000, 2000, FormOctagon, LayerC1);
  EXPECT_EQ(ElementOutlines(*octagon)[0].size(), 8u);
}

TEST(Outlines, OffsetEdgesForRectangularPads) {
  auto square = NewPad({0, 0}, 5000, 2000, FormSquare, LayerC1);
  const Outline edges = ElementOutlines(*square, {.OffsetEdges = true, .EdgeOffset = 1000});
  ASSERT_EQ(edges.size(), 4u);
  EXPECT_EQ(edges[0], (Contour{{-5000, 6000}, {5000, 6000}}));  // the top edge moved up
  EXPECT_EQ(edges[1], (Contour{{6000, 5000}, {6000, -5000}}));  // the right edge moved right
  auto smd = NewSmdPad({0, 0}, 4000, 2000, LayerC1);
  const Outline smdEdges = ElementOutlines(*smd, {.OffsetEdges = true, .EdgeOffset = 500});
  ASSERT_EQ(smdEdges.size(), 4u);
  EXPECT_EQ(smdEdges[2], (Contour{{2000, -1500}, {-2000, -1500}}));
  // Round pads are not affected.
  EXPECT_EQ(ElementOutlines(*NewPad({0, 0}, 5000, 0, FormRound, LayerC1), {.OffsetEdges = true}).size(), 1u);
}

TEST(Outlines, TracksAreAtLeast100WideAndNeverVanish) {
  auto thin = NewTrack(10, LayerC1);
  AddPoint(*thin, {0, 0});
  AddPoint(*thin, {10000, 0});
  ExpectBoundsNear(ElementOutlines(*thin), {-50, -50, 10050, 50}, 8);

  auto dot = NewTrack(2000, LayerC1);
  AddPoint(*dot, {500, 500});
  AddPoint(*dot, {500, 500});
  const Outline o = ElementOutlines(*dot);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_TRUE(PointInOutline(o, {500, 500}));

  auto bent = NewTrack(1000, LayerC1);
  for (PointF p : {PointF{0, 0}, PointF{0, 0}, PointF{1000, 0}, PointF{1000, 1000}}) AddPoint(*bent, p);
  bent->SetFlatEnds(true, false);
  const Outline b = ElementOutlines(*bent);
  ASSERT_EQ(b.size(), 2u);  // the repeated vertex adds no segment
  EXPECT_EQ(b[0].size(), 2u + 4u);  // square cap at the start: 2 corners; round at the joint: 1 + 3
}

TEST(Outlines, ZonesOutlineTheirBorderIncludingTheClosingEdge) {
  auto zone = NewZone(1000, LayerC1);
  for (PointF p : {PointF{0, 0}, PointF{10000, 0}, PointF{10000, 10000}}) AddPoint(*zone, p);
  EXPECT_EQ(ElementOutlines(*zone).size(), 3u);
  // The interior belongs to the element polygon through the vertex polygon.
  const Outline polygon = ElementPolygon(*zone);
  EXPECT_EQ(polygon.size(), 4u);
  EXPECT_TRUE(PointInOutline(polygon, {7000, 3000}));
  EXPECT_FALSE(PointInOutline(ElementOutlines(*zone), {7000, 3000}));
}

TEST(Outlines, CirclesRingsAndDiscs) {
  auto ring = NewCircle({0, 0}, 10000, 8000, LayerS1);
  const Outline r = ElementOutlines(*ring);
  ASSERT_EQ(r.size(), 3u);
  // M = round(10000/5000) + 24 = 26 per turn; O = 26: 1 + 26 + 1 + 26 points.
  EXPECT_EQ(r[0].size(), 54u);
  EXPECT_TRUE(PointInOutline(r, {9000, 0}));
  EXPECT_TRUE(PointInOutline(r, {0, -9000}));
  EXPECT_FALSE(PointInOutline(r, {0, 0}));
  EXPECT_FALSE(PointInOutline(r, {0, 7000}));

  auto arc = NewCircle({0, 0}, 10000, 8000, LayerS1);
  arc->SetStartAngle(0);
  arc->SetEndAngle(90000);  // a quarter, counter-clockwise from +x to +y
  const Outline a = ElementOutlines(*arc);
  EXPECT_EQ(a[0].size(), 2u + 2u * 6u);  // O = round(26/4) = round(6.5) = 6, halves to even
  EXPECT_TRUE(PointInOutline(a, {6364, 6364}));
  EXPECT_FALSE(PointInOutline(a, {-6364, -6364}));

  auto wrapped = NewCircle({0, 0}, 10000, 8000, LayerS1);
  wrapped->SetStartAngle(270000);
  wrapped->SetEndAngle(90000);  // stop < start: the sweep runs through 0°
  EXPECT_TRUE(PointInOutline(ElementOutlines(*wrapped), {9000, 0}));
  EXPECT_FALSE(PointInOutline(ElementOutlines(*wrapped), {-9000, 0}));

  auto disc = NewCircle({0, 0}, 10000, 0, LayerC1);
  disc->SetFilled(true);
  EXPECT_TRUE(PointInOutline(ElementOutlines(*disc), {0, 0}));
  EXPECT_TRUE(PointInOutline(ElementOutlines(*disc), {9900, 0}));
}

TEST(Outlines, TextsFromTheirStrokes) {
  auto text = NewText({0, 0}, "I", 10000, 1, 1, false, false, 0, LayerS1);
  auto stroke = NewTrack(1000, LayerS1);
  AddPoint(*stroke, {0, 0});
  AddPoint(*stroke, {0, 8000});
  text->Strokes.push_back(std::move(stroke));
  ExpectBoundsNear(ElementOutlines(*text), {-500, -500, 500, 8500}, 100);
  text->SetRole(TextRoleId);
  text->SetTextVisible(false);  // a hidden ID text has no polygon
  EXPECT_TRUE(ElementPolygon(*text).empty());
}

}  // namespace
}  // namespace lumvek
