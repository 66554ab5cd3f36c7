/*
 * Checks JoinConnectedTracks, which merges tracks whose ends meet and arcs that continue one ring.
 * It is first compared with ReferenceJoining on thousands of random lists, then tested case by
 * case. The reference makes two passes. In the track pass, absorbed pieces are marked and then
 * removed together. The arc pass follows. Progress is asked only during the track pass; a false
 * answer ends that pass but the arc pass still runs. Describe turns a list into text so the fast
 * and reference results, Selected and Mark flags included, compare as strings.
 */
#include "import/trackjoining.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "geometry/padshapes.h"
#include "model/rounding.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

// ---- The joining written as the plain scans it is defined by ----
// Cubic in the number of tracks, so only for small lists: the fast version
// must leave exactly the same list.

bool SameEnd(PointF a, PointF b) {
  // Ends are equal when both coordinates round half to even to the same integer: 10.5 and 9.5 both
  // become 10, while 10.6 becomes 11.
  return RoundHalfEven(a.x) == RoundHalfEven(b.x) && RoundHalfEven(a.y) == RoundHalfEven(b.y);
}

bool NearRing(const Element& a, const Element& b) {
  // Each of the four values is rounded half to even before the difference is taken. A centre 4.5
  // off rounds to 4 and is near; one 5.5 off rounds to 6 and is not.
  auto near = [](double u, double v) { return std::llabs(int64_t(RoundHalfEven(u)) - RoundHalfEven(v)) <= 4; };
  return near(a.X, b.X) && near(a.Y, b.Y) && near(a.OuterRadius(), b.OuterRadius()) &&
         near(a.InnerRadius(), b.InnerRadius());
}

// Tracks are gathered in list order into their own vector, so the scans see only tracks while
// IndexOf still reports each track's place in the whole list.
void ReferenceJoining(ElementList& list, const JoiningProgress& progress) {
  // Marks flag absorbed elements, and the random lists arrive with marks already set, so every
  // mark is cleared first.
  for (auto& e : list) e->Mark = 0;
  std::vector<Element*> tracks;
  for (auto& e : list)
    if (e->Kind == KindTrack) tracks.push_back(e.get());
  // The last track is never visited as p, so it never causes a progress call; it can only be
  // absorbed.
  for (size_t a = 0; a + 1 < tracks.size(); ++a) {
    Element& p = *tracks[a];
    // A track absorbed earlier is skipped and gets no progress call.
    if (p.Mark) continue;
    // Progress gets p's list index and the list size. Both are unchanged during the pass because
    // removal waits until after it. A false answer ends only the track pass.
    if (progress && !progress(IndexOf(list, &p), int(list.size()))) break;
    // An empty track is still reported to progress but takes over nothing; the check on q below
    // likewise keeps an empty track from being absorbed.
    if (p.Points.empty()) continue;
    size_t b = a + 1;
    while (b < tracks.size()) {
      Element& q = *tracks[b];
      // Only tracks of the same layer and exactly the same line width join, so widths 2000 and
      // 2001 stay apart.
      if (q.Mark || q.Layer != p.Layer || q.LineWidth() != p.LineWidth() || q.Points.empty()) {
        ++b;
        continue;
      }
      auto& to = p.Points;
      const auto& from = q.Points;
      const size_t n = from.size();
      // The branches are tried in this order, and only the first matching end applies. The shared
      // point kept is always p's own; q's copy is skipped. Prepending one point at a time reverses
      // q: p = (0,0),(10,0) with q = (0,0),(0,10),(0,20) gives (0,20),(0,10),(0,0),(10,0). A
      // one-point q adds nothing in any branch yet is still absorbed.
      if (SameEnd(to.front(), from.front())) {
        for (size_t i = 1; i < n; ++i) to.insert(to.begin(), from[i]);
      } else if (SameEnd(to.front(), from.back())) {
        // Walks q from its second-last point down to its first, so q's points end up ahead of p in
        // their own order.
        for (size_t i = n - 1; i-- > 0;) to.insert(to.begin(), from[i]);
      } else if (SameEnd(to.back(), from.front())) {
        // Appends q after its first point, keeping q's order.
        for (size_t i = 1; i < n; ++i) to.push_back(from[i]);
      } else if (SameEnd(to.back(), from.back())) {
        // Appends q backwards from its second-last point.
        for (size_t i = n - 1; i-- > 0;) to.push_back(from[i]);
      } else {
        ++b;
        continue;
      }
      q.Mark = 1;
      // Starting over right after p lets a track passed earlier meet p's new end;
      // LooksAgainFromTheNextTrackAfterEachJoin depends on this.
      b = a + 1;
    }
  }
  // Absorbed tracks leave in a single removal after the scan.
  RemoveObjects(list, [](const Element& e) { return e.Mark != 0; });

  // Marks are cleared again so that only what the arc pass marks is removed next.
  for (auto& e : list) e->Mark = 0;
  std::vector<Element*> arcs;
  for (auto& e : list)
    if (e->Kind == KindCircle) arcs.push_back(e.get());
  // As in the track pass, the last arc never takes over others, though it can be taken over.
  for (size_t a = 0; a + 1 < arcs.size(); ++a) {
    Element& p = *arcs[a];
    if (p.Mark) continue;
    // Unlike the track pass, q runs over all arcs, earlier ones included, and there is no restart.
    // p's changed angles count only for arcs after the one that changed them, as
    // ArcsTakeOverEarlierArcsAndJoinWithTheirNewAngles shows.
    for (Element* q : arcs) {
      if (q == &p || q->Mark || q->Layer != p.Layer || !NearRing(p, *q)) continue;
      // Angles are compared as plain numbers with no wrap, so 360000 does not meet 0. The start is
      // tried before the end, so each q extends at most one end of p.
      if (std::llabs(int64_t(p.StartAngle()) - q->EndAngle()) <= 4) {
        p.SetStartAngle(q->StartAngle());
        q->Mark = 1;
      } else if (std::llabs(int64_t(p.EndAngle()) - q->StartAngle()) <= 4) {
        p.SetEndAngle(q->EndAngle());
        q->Mark = 1;
      }
    }
  }
  RemoveObjects(list, [](const Element& e) { return e.Mark != 0; });
  // Every element left ends unselected; Mark is already 0 on all of them from the reset before the
  // arc pass.
  for (auto& e : list) e->Selected = 0;
}

// One line per element: what joining may change, and where it stands.
std::string Describe(const ElementList& list) {
  std::ostringstream out;
  // Nine significant digits print fractional coordinates such as 10.5 or -0.4 in full, so a point
  // moved by a fraction shows as a difference.
  out.precision(9);
  for (const auto& e : list) {
    out << int(e->Kind) << " L" << int(e->Layer) << " sel" << int(e->Selected) << " mark" << int(e->Mark);
    if (e->Kind == KindTrack) out << " w" << e->LineWidth() << " c" << e->Clearance;
    if (e->Kind == KindCircle)
      out << " at " << e->X << "," << e->Y << " r" << e->OuterRadius() << "/" << e->InnerRadius() << " a"
          << e->StartAngle() << ".." << e->EndAngle();
    for (const PointF& p : e->Points) out << " (" << p.x << "," << p.y << ")";
    out << "\n";
  }
  return out.str();
}

// The default layer C1 and width 2000 match p in the four-ends test, so only the argument a case
// varies keeps two tracks apart.
ElementPtr Track(std::vector<PointF> points, int layer = LayerC1, int32_t width = 2000) {
  return MakeTrack(layer, width, std::move(points));
}

ElementPtr Arc(PointF centre, float outer, float inner, int32_t start, int32_t end, int layer = LayerC1) {
  auto arc = NewCircle(centre, outer, inner, layer);
  arc->SetStartAngle(start);
  arc->SetEndAngle(end);
  return arc;
}

std::vector<PointF> PointsOf(const Element& e) { return e.Points; }

// ---- Random small lists: the fast joining against the scans ----

// Ends on a coarse grid, some moved by fractions that round onto a
// neighbouring grid value or just miss it; rings whose centres, radii and
// angles straddle the 4-unit limits.
ElementList RandomList(std::mt19937& random, int maxCount) {
  // pick(n) yields 0 to n-1 by taking the engine's output modulo n.
  auto pick = [&](int n) { return int(random() % unsigned(n)); };
  // The four zeros make exact grid points the most common. With grid values 0, 10, 20 and 30, the
  // offsets ±0.5 and 0.4 round back onto the grid: 10.5 and 9.5 both round half to even to 10. The
  // offsets 1.5 and -0.6 miss it: 11.5 rounds to 12 and 9.4 to 9.
  static const float offsets[] = {0, 0, 0, 0, 0.5f, -0.5f, 0.4f, 1.5f, -0.6f};
  auto coordinate = [&] { return float(10 * pick(4)) + offsets[pick(9)]; };
  ElementList list;
  // Gives 2 up to maxCount elements, since pick(maxCount - 1) yields 0 to maxCount-2.
  const int count = 2 + pick(maxCount - 1);
  for (int i = 0; i < count; ++i) {
    // Six in ten elements are tracks, three in ten arcs, and one in ten a pad, which no joining
    // touches.
    const int kind = pick(10);
    if (kind < 6) {
      std::vector<PointF> points;
      // One track in twenty has zero or one point, covering the reference's empty and one-point
      // cases; the rest have 2 to 4 points.
      const int n = pick(20) == 0 ? pick(2) : 2 + pick(3);  // now and then none or one
      for (int k = 0; k < n; ++k) points.push_back({coordinate(), coordinate()});
      list.push_back(Track(points, pick(4) == 0 ? LayerC2 : LayerC1, pick(4) == 0 ? 3000 : 2000));
    } else if (kind < 9) {
      static const float centres[] = {0, 3, 4, 4.5f, 5, 5.5f, -4};
      static const float radii[] = {100, 102, 104, 105};
      static const int32_t angles[] = {0, 3, 4, 5, 90000, 90004, 89996, 180000, 270000, 360000};
      const float outer = radii[pick(4)];
      // The inner radius outer - r + 50 lies between 45 and 55, since both radii come from 100 to
      // 105. The angles include pairs 4 and 5 apart and 360000 against 0.
      list.push_back(Arc({centres[pick(7)], centres[pick(7)]}, outer, outer - radii[pick(4)] + 50, angles[pick(10)],
                         angles[pick(10)], pick(5) == 0 ? LayerC2 : LayerC1));
    } else {
      list.push_back(NewPad({coordinate(), coordinate()}, 9000, 4000, FormRound, LayerC1));
    }
    // Random Selected and Mark values check that both joinings clear them.
    list.back()->Selected = uint8_t(pick(2));
    list.back()->Mark = uint8_t(pick(2));
  }
  return list;
}

TEST(JoinConnectedTracks, LeavesTheListTheScansLeaveOnRandomLists) {
  // A fixed seed gives every run the same lists, so the round number printed on a failure
  // reproduces it.
  std::mt19937 random(17);
  for (int round = 0; round < 3000; ++round) {
    // Now and then a longer list, whose end index holds many tracks per place.
    ElementList fast = RandomList(random, round % 100 == 0 ? 400 : 30);
    ElementList reference;
    // The reference list is filled from the same elements before either joining runs.
    CopyObjectList(reference, fast);
    // Every fourth list is cancelled at some track.
    const int stopAt = round % 4 == 0 ? int(random() % 8) : -1;
    std::vector<std::pair<int, int>> fastCalls, referenceCalls;
    auto progressInto = [&](std::vector<std::pair<int, int>>& calls) {
      // Each call is recorded, and only the call whose number equals stopAt answers false. The
      // count starts at 1, so a stopAt of 0 or -1 never matches and those lists run to the end.
      return [&calls, stopAt](int done, int total) {
        calls.push_back({done, total});
        return int(calls.size()) != stopAt;
      };
    };
    const std::string before = Describe(fast);
    const JoiningResult result = JoinConnectedTracks(fast, progressInto(fastCalls));
    ReferenceJoining(reference, progressInto(referenceCalls));
    // before is printed on failure because fast has already been changed by then.
    ASSERT_EQ(Describe(fast), Describe(reference)) << "round " << round << ", before:\n" << before;
    // Both must ask progress with the same (index, size) pairs in the same order.
    ASSERT_EQ(fastCalls, referenceCalls) << "round " << round;
    // Cancelled is expected exactly when the stopAt-th call happened; a list with fewer tracks can
    // end before reaching it.
    ASSERT_EQ(result.TracksCancelled, stopAt >= 1 && int(fastCalls.size()) == stopAt) << "round " << round;
  }
}

// ---- The cases one by one ----

TEST(JoinConnectedTracks, JoinsAtEachOfTheFourEndsAndOnlyOnTheSameLayerAndWidth) {
  const std::vector<PointF> p = {{0, 0}, {10, 0}};
  struct Case {
    const char* what;
    std::vector<PointF> q;
    int layer;
    int32_t width;
    std::vector<PointF> joined;  // empty: not joined
  };
  // p runs from (0,0) to (10,0). The joined lists keep p's coordinates at the shared point, so
  // (10.5, -0.4), which rounds to (10, 0), leaves (10, 0).
  const Case cases[] = {
      {"first meets first", {{0, 0}, {0, 10}, {0, 20}}, LayerC1, 2000, {{0, 20}, {0, 10}, {0, 0}, {10, 0}}},
      {"first meets last", {{0, 20}, {0, 10}, {0, 0}}, LayerC1, 2000, {{0, 20}, {0, 10}, {0, 0}, {10, 0}}},
      {"last meets first", {{10, 0}, {20, 0}, {20, 10}}, LayerC1, 2000, {{0, 0}, {10, 0}, {20, 0}, {20, 10}}},
      {"last meets last", {{20, 10}, {20, 0}, {10, 0}}, LayerC1, 2000, {{0, 0}, {10, 0}, {20, 0}, {20, 10}}},
      {"ends equal once rounded (half to even)", {{10.5f, -0.4f}, {20, 0}}, LayerC1, 2000, {{0, 0}, {10, 0}, {20, 0}}},
      {"rounded to a neighbour", {{10.6f, 0}, {20, 0}}, LayerC1, 2000, {}},
      {"half rounding up to even", {{9.5f, 0}, {20, 0}}, LayerC1, 2000, {{0, 0}, {10, 0}, {20, 0}}},
      {"another layer", {{10, 0}, {20, 0}}, LayerC2, 2000, {}},
      {"another width", {{10, 0}, {20, 0}}, LayerC1, 2001, {}},
      {"no common end", {{5, 0}, {20, 0}}, LayerC1, 2000, {}},
  };
  for (const Case& c : cases) {
    ElementList list;
    list.push_back(Track(p));
    list.push_back(Track(c.q, c.layer, c.width));
    const JoiningResult result = JoinConnectedTracks(list);
    if (c.joined.empty()) {
      ASSERT_EQ(list.size(), 2u) << c.what;
      // When nothing joins, both point lists must come back unchanged.
      EXPECT_EQ(PointsOf(*list[0]), p) << c.what;
      EXPECT_EQ(PointsOf(*list[1]), c.q) << c.what;
      EXPECT_EQ(result.TracksAbsorbed, 0) << c.what;
    } else {
      ASSERT_EQ(list.size(), 1u) << c.what;
      EXPECT_EQ(PointsOf(*list[0]), c.joined) << c.what;
      EXPECT_EQ(result.TracksAbsorbed, 1) << c.what;
    }
  }
}

TEST(JoinConnectedTracks, LooksAgainFromTheNextTrackAfterEachJoin) {
  // The first track meets the third; only with its new end does it meet the
  // second, and then the last. The piece at y = 50 meets nothing and stays.
  ElementList list;
  list.push_back(Track({{0, 0}, {10, 0}}));
  list.push_back(Track({{30, 0}, {20, 0}}));
  list.push_back(NewPad({50, 50}, 9000, 4000, FormRound, LayerC1));
  list.push_back(Track({{10, 0}, {20, 0}}));
  list.push_back(Track({{0, 50}, {10, 50}}));
  list.push_back(Track({{30, 0}, {40, 0}}));
  // Track 0 absorbs index 3 at (10,0). Restarting from index 1, it then meets (30,0)-(20,0) at
  // (20,0), which is appended backwards. Finally it meets index 5 at (30,0). The pad is never
  // considered.
  const JoiningResult result = JoinConnectedTracks(list);
  EXPECT_EQ(result.TracksAbsorbed, 3);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(PointsOf(*list[0]), (std::vector<PointF>{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}));
  EXPECT_EQ(list[1]->Kind, KindPad);
  EXPECT_EQ(PointsOf(*list[2]), (std::vector<PointF>{{0, 50}, {10, 50}}));
}

TEST(JoinConnectedTracks, JoinsArcsOfOneRingUpToFourUnitsApart) {
  // p runs 0°..90° on a ring about (0, 0) of radii 100 and 50; q is a second
  // piece, changed one way at a time.
  struct Case {
    const char* what;
    PointF centre;
    float outer, inner;
    int32_t start, end;
    int layer;
    int32_t joinedStart, joinedEnd;  // p's angles afterwards; q stays when they are p's own
  };
  const Case cases[] = {
      {"continues at the end", {0, 0}, 100, 50, 90000, 180000, LayerC1, 0, 180000},
      {"continues at the start", {0, 0}, 100, 50, 300000, 0, LayerC1, 300000, 90000},
      {"end 4 apart", {0, 0}, 100, 50, 90004, 180000, LayerC1, 0, 180000},
      {"end 5 apart", {0, 0}, 100, 50, 90005, 180000, LayerC1, 0, 90000},
      {"start 4 apart", {0, 0}, 100, 50, 300000, -4, LayerC1, 300000, 90000},
      {"start 5 apart", {0, 0}, 100, 50, 300000, 5, LayerC1, 0, 90000},
      {"angles do not wrap at 360°", {0, 0}, 100, 50, 270000, 360000, LayerC1, 0, 90000},
      {"centre 4 apart in x and y", {4, -4}, 100, 50, 90000, 180000, LayerC1, 0, 180000},
      {"centre 4.5 apart rounds to 4", {4.5f, 0}, 100, 50, 90000, 180000, LayerC1, 0, 180000},
      {"centre 5 apart", {5, 0}, 100, 50, 90000, 180000, LayerC1, 0, 90000},
      {"centre 5.5 apart rounds to 6", {0, 5.5f}, 100, 50, 90000, 180000, LayerC1, 0, 90000},
      {"outer radius 4 apart", {0, 0}, 104, 50, 90000, 180000, LayerC1, 0, 180000},
      {"outer radius 5 apart", {0, 0}, 95, 50, 90000, 180000, LayerC1, 0, 90000},
      {"inner radius 4 apart", {0, 0}, 100, 46, 90000, 180000, LayerC1, 0, 180000},
      {"inner radius 5 apart", {0, 0}, 100, 55, 90000, 180000, LayerC1, 0, 90000},
      {"another layer", {0, 0}, 100, 50, 90000, 180000, LayerS1, 0, 90000},
  };
  for (const Case& c : cases) {
    ElementList list;
    list.push_back(Arc({0, 0}, 100, 50, 0, 90000));
    list.push_back(Arc(c.centre, c.outer, c.inner, c.start, c.end, c.layer));
    const JoiningResult result = JoinConnectedTracks(list);
    // A case counts as joined when p's angles differ from its own 0 to 90000; q is then the
    // element removed.
    const bool joined = c.joinedStart != 0 || c.joinedEnd != 90000;
    ASSERT_EQ(list.size(), joined ? 1u : 2u) << c.what;
    EXPECT_EQ(result.ArcsAbsorbed, joined ? 1 : 0) << c.what;
    EXPECT_EQ(list[0]->StartAngle(), c.joinedStart) << c.what;
    EXPECT_EQ(list[0]->EndAngle(), c.joinedEnd) << c.what;
    // p keeps its own centre and radii even when q's differ within the limit.
    EXPECT_EQ(list[0]->X, 0) << c.what;
    EXPECT_EQ(list[0]->OuterRadius(), 100) << c.what;
  }
}

TEST(JoinConnectedTracks, ArcsTakeOverEarlierArcsAndJoinWithTheirNewAngles) {
  // The first arc takes over the third at its end, but not the second, which
  // its scan had passed. The second then takes over the first, an earlier arc,
  // at its start, and the fourth at its end.
  ElementList list;
  list.push_back(Arc({0, 0}, 100, 50, 270000, 300000));
  list.push_back(Arc({0, 0}, 100, 50, 0, 90000));
  list.push_back(Arc({0, 0}, 100, 50, 300000, 0));
  list.push_back(Arc({0, 0}, 100, 50, 90000, 120000));
  const JoiningResult result = JoinConnectedTracks(list);
  EXPECT_EQ(result.ArcsAbsorbed, 3);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->StartAngle(), 270000);
  EXPECT_EQ(list[0]->EndAngle(), 120000);
}

TEST(JoinConnectedTracks, EscapeEndsTheTrackStepKeepsItsJoinsAndStillJoinsArcs) {
  ElementList list;
  list.push_back(NewPad({50, 50}, 9000, 4000, FormRound, LayerC1));
  list.push_back(Track({{0, 0}, {10, 0}}));
  list.push_back(Track({{10, 0}, {20, 0}}));
  list.push_back(Track({{100, 0}, {110, 0}}));
  list.push_back(Track({{110, 0}, {120, 0}}));
  list.push_back(Arc({0, 0}, 100, 50, 0, 90000));
  list.push_back(Arc({0, 0}, 100, 50, 90000, 180000));
  std::vector<std::pair<int, int>> calls;
  const JoiningResult result = JoinConnectedTracks(list, [&](int done, int total) {
    calls.push_back({done, total});
    return calls.size() < 2;  // Escape while the second track waits
  });
  // Asked with the list index of each track that takes over others.
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 7}, {3, 7}}));
  EXPECT_TRUE(result.TracksCancelled);
  EXPECT_EQ(result.TracksAbsorbed, 1);
  EXPECT_EQ(result.ArcsAbsorbed, 1);
  // Five remain: the pad, the joined track at index 1, the two tracks the cancelled pass never
  // reached, and one arc.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(PointsOf(*list[1]), (std::vector<PointF>{{0, 0}, {10, 0}, {20, 0}}));
  EXPECT_EQ(PointsOf(*list[2]), (std::vector<PointF>{{100, 0}, {110, 0}}));
  EXPECT_EQ(PointsOf(*list[3]), (std::vector<PointF>{{110, 0}, {120, 0}}));
  // The arc pass still ran after the cancel and extended the first arc to 180000.
  EXPECT_EQ(list[4]->EndAngle(), 180000);
}

TEST(JoinConnectedTracks, RemovesAbsorbedElementsAsDeleteRemovesASelection) {
  ElementList list;
  list.push_back(Track({{0, 0}, {10, 0}}));
  list.push_back(Track({{10, 0}, {20, 0}}));  // absorbed: the only element of component 3 besides its labels
  list.back()->Component = 3;
  list.push_back(NewText({0, 0}, "R1", 13000, 1, 1, false, false, 0, LayerS1));
  list.back()->SetRole(TextRoleId);
  list.back()->Component = 3;
  list.push_back(NewText({0, 0}, "10k", 13000, 1, 1, false, false, 0, LayerS1));
  list.back()->SetRole(TextRoleValue);
  list.back()->Component = 3;
  list.push_back(NewPad({50, 50}, 9000, 4000, FormRound, LayerC1));  // component 7 stays, numbered 1
  list.back()->Component = 7;
  list.back()->DrcPartners = {list[1].get(), list[0].get()};
  list.back()->Selected = 1;
  list.back()->Mark = 1;
  list.push_back(Arc({0, 0}, 100, 50, 0, 90000));
  list.push_back(Arc({0, 0}, 100, 50, 90000, 180000));
  AddGroup(*list.back(), 9);
  Element* firstTrack = list[0].get();
  const JoiningResult result = JoinConnectedTracks(list);
  EXPECT_EQ(result.TracksAbsorbed, 1);
  EXPECT_EQ(result.ArcsAbsorbed, 1);
  // Seven elements become three. The absorbed track leaves, and with it the two texts of its
  // component 3. The second arc is absorbed too, even though it is in group 9.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->Kind, KindTrack);
  EXPECT_EQ(list[1]->Kind, KindPad);
  EXPECT_EQ(list[2]->Kind, KindCircle);
  // Component 7 is renumbered to 1 once component 3 is gone, and the pad's DrcPartners drop the
  // removed track.
  EXPECT_EQ(list[1]->Component, 1);
  EXPECT_EQ(list[1]->DrcPartners, (std::vector<Element*>{firstTrack}));
  // The pad's Selected and Mark, both set to 1, are cleared as well.
  for (const auto& e : list) {
    EXPECT_EQ(e->Selected, 0);
    EXPECT_EQ(e->Mark, 0);
  }
}

TEST(JoinConnectedTracks, LeavesAListWithoutTracksOrArcsAsItIs) {
  ElementList list;
  list.push_back(NewPad({50, 50}, 9000, 4000, FormRound, LayerC1));
  list.push_back(MakeZone(LayerC1, 0, {{0, 0}, {10, 0}, {10, 10}}));
  list.back()->Selected = 1;
  int calls = 0;
  // The callback counts its calls; none happen because the list holds no tracks.
  const JoiningResult result = JoinConnectedTracks(list, [&](int, int) { return ++calls, true; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(list.size(), 2u);
  // The zone's three points are left alone, since only tracks are joined.
  EXPECT_EQ(list[1]->Points.size(), 3u);
  EXPECT_EQ(result.TracksAbsorbed + result.ArcsAbsorbed, 0);
  EXPECT_FALSE(result.TracksCancelled);
  ElementList empty;
  // An empty list is accepted and nothing is joined.
  EXPECT_EQ(JoinConnectedTracks(empty).TracksAbsorbed, 0);
}

}  // namespace
}  // namespace lumvek
