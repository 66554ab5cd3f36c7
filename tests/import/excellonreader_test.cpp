/*
 * Checks the Excellon drill reader. ReadExcellon parses a drill text with the given settings and
 * applies each hole to the board's element list. A hole drills pads within reach, or else turns a
 * matching two-point track into an oblong pad, or else adds a bare hole on C2. Stacked top and
 * bottom copper merge into one through-plated pad. Warnings come back as strings that start with
 * the file name and line, and fatal input throws FileError. ScanPlace restates the placement rules
 * as whole-list scans for the randomized comparison, and the hostile and random tests require that
 * a failure leaves the list untouched.
 */
#include "import/excellonreader.h"

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "files/documentreader.h"
#include "files/fileerror.h"
#include "geometry/padshapes.h"
#include "import/excellontext.h"
#include "model/board.h"
#include "model/numbertext.h"
#include "model/rounding.h"
#include "output/excellonfile.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

std::string Number(double v) { return GeneralText(v, 10); }

// One line per element, with what the reader may change.
std::string Describe(const Element& e) {
  std::string text;
  if (e.Kind == KindPad) {
    // A pad line carries the layer, position, outer and drill radius, shape, via flag, clearance
    // and outline points, so any change to a drilled or grown pad shows up.
    text = "pad L" + std::to_string(e.Layer) + " (" + Number(e.X) + "," + Number(e.Y) + ") r" +
           Number(e.OuterRadius()) + " d" + Number(e.DrillRadius()) + " f" + std::to_string(e.Shape()) +
           (e.ThroughPlated ? " via" : "") + " cl" + std::to_string(e.Clearance);
    for (const auto& p : e.Points) text += " " + Number(p.x) + "," + Number(p.y);
  } else {
    // Other kinds show their kind number, layer, width and points, which is how a track left in
    // place appears in expected lists, such as "kind6 L1 w16000 ...".
    text = "kind" + std::to_string(e.Kind) + " L" + std::to_string(e.Layer) + " w" + std::to_string(e.LineWidth());
    for (const auto& p : e.Points) text += " " + Number(p.x) + "," + Number(p.y);
  }
  // Only the number of connections is printed, so pointers to removed elements are checked in a
  // separate test.
  if (!e.Connections.empty()) text += " links" + std::to_string(e.Connections.size());
  return text;
}

std::vector<std::string> Describe(const ElementList& list) {
  std::vector<std::string> lines;
  for (const auto& e : list) lines.push_back(Describe(*e));
  return lines;
}

// The outline a round or oblong pad made at the position would have.
std::string Outline(float x, float y, float r, int form) {
  std::string text;
  // Uses PadShapePoints with margin 0, the outline that a pad made or rebuilt by the reader is
  // expected to carry.
  for (const auto& p : PadShapePoints({x, y}, r, form, 0)) text += " " + Number(p.x) + "," + Number(p.y);
  return text;
}

std::string PadText(int layer, float x, float y, float outer, float drill, int form, bool via, int clearance) {
  // Builds the exact line Describe prints for such a pad, outline included, so expected lists can
  // be written from parameters.
  return "pad L" + std::to_string(layer) + " (" + Number(x) + "," + Number(y) + ") r" + Number(outer) + " d" +
         Number(drill) + " f" + std::to_string(form) + (via ? " via" : "") + " cl" + std::to_string(clearance) +
         Outline(x, y, outer, form);
}

// A bare hole as the reader makes it.
std::string Hole(float x, float y, float r) { return PadText(LayerC2, x, y, r, r, FormRound, false, 0); }

// Decimal-point coordinates, in millimetres unless inch is set. Stacked copper merges into vias
// unless vias are turned off.
ExcellonSettings Decimal(bool inch = false, bool vias = true) {
  ExcellonSettings s;
  s.Inch = inch;
  s.Suppression = ZeroSuppression::Decimal;
  s.CreateVias = vias;
  return s;
}

// Inch coordinates with leading zeros left out, read as 2 integer and 4 decimal digits. X12345 is
// padded to 012345, so 01.2345 in = 31.3563 mm = 313563 units.
ExcellonSettings LeadingInch() {
  ExcellonSettings s;
  s.Inch = true;
  s.Suppression = ZeroSuppression::Leading;
  s.IntegerDigits = 2;
  s.DecimalDigits = 4;
  return s;
}

using BoardSetup = std::function<void(BoardBuilder&)>;

struct ReadCase {
  const char* name;
  std::string file;
  ExcellonSettings settings;
  BoardSetup setup;
  std::vector<std::string> expected;  // the list afterwards
  std::vector<std::string> warnings;  // a part of each warning, in order
};

// Each expected fragment must appear in the warning at the same index, and every warning must
// begin with the quoted file name and "line ".
void ReadAndCompare(const ReadCase& c) {
  SCOPED_TRACE(c.name);
  Board board;
  BoardBuilder builder(board);
  if (c.setup) c.setup(builder);
  const auto warnings = ReadExcellon(c.file, "drill.drl", c.settings, board.Objects);
  EXPECT_EQ(Describe(board.Objects), c.expected);
  ASSERT_EQ(warnings.size(), c.warnings.size());
  for (size_t i = 0; i < warnings.size(); ++i) {
    EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << warnings[i];
    EXPECT_EQ(warnings[i].rfind("\"drill.drl\", line ", 0), 0u) << warnings[i];
  }
}

// X10Y-5 in millimetres, at 10000 units per mm.
const PointF kSpot{100000, -50000};

TEST(ExcellonReader, HolesDrillPadsTurnTracksIntoPadsOrStandAlone) {
  // A C1 pad on the spot and a C2 pad 200 and 300 units away, both within the 300-unit reach of
  // one hole.
  const BoardSetup topAndBottomPads = [](BoardBuilder& b) {
    b.Pad(kSpot, 8000, 0, FormRound, LayerC1);
    b.Pad({100200, -50300}, 9000, 0, FormOctagon, LayerC2);
  };
  // A 0.8 mm diameter gives radius 4000. 0.032 in is 0.8128 mm, so the radius is 4064, and X1.0
  // inch = 254000. A bare hole is a round pad on C2 with its drill equal to its radius and
  // clearance 0. In the via row the C1 pad, first in the list, stays and becomes through-plated,
  // and the C2 pad is removed.
  const ReadCase cases[] = {
      {"T1C0.8 in millimetres: a bare hole of radius 4000 on C2",
       "M48\nMETRIC\nT1C0.8\n%\nT1\nX10.0Y-5.0\nM30\n",
       Decimal(),
       nullptr,
       {Hole(100000, -50000, 4000)},
       {}},
      {"T1C0.032 in inches gives 8128",
       "T1C0.032\nX1.0Y-0.5\n",
       Decimal(true),
       nullptr,
       {Hole(254000, -127000, 4064)},
       {}},
      {"diameter 0 gives 5 units", "T1C0\nX1Y1\n", Decimal(), nullptr, {Hole(10000, 10000, 2)}, {}},
      {"a coordinate before any tool ends the reading",
       "X1Y1\nT1C0.8\nX2Y2\n",
       Decimal(),
       nullptr,
       {},
       {"before any tool"}},
      {"leading zeros omitted, inch 2.4",
       "T1C0.032\nX12345Y345\n",
       LeadingInch(),
       nullptr,
       {Hole(313563, 8763, 4064)},
       {}},
      {"a top and a bottom pad become one via",
       "T1C0.8\nX10Y-5\n",
       Decimal(),
       topAndBottomPads,
       {PadText(LayerC1, 100000, -50000, 8000, 4000, FormRound, true, DefaultClearance)},
       {}},
      {"without vias both pads are drilled",
       "T1C0.8\nX10Y-5\n",
       Decimal(false, false),
       topAndBottomPads,
       {PadText(LayerC1, 100000, -50000, 8000, 4000, FormRound, false, DefaultClearance),
        PadText(LayerC2, 100200, -50300, 9000, 4000, FormOctagon, false, DefaultClearance)},
       {}},
      {"a horizontal track as long as wide becomes an oblong pad in its place",
       "T1C0.8\nX10Y-5\n",
       Decimal(),
       [](BoardBuilder& b) {
         // This track is 16000 wide and 16000 long, with its middle on the hole. It becomes an
         // OvalH pad of radius 8000 (half the width) at the hole's position, taking the track's
         // place in the list ahead of the round pad.
         b.Track(LayerC1, 16000, {{92000, -50000}, {108000, -50000}});
         // This pad is far from the hole and stays as it was.
         b.Pad({0, 0}, 5000, 0, FormRound, LayerC1);
       },
       {PadText(LayerC1, 100000, -50000, 8000, 4000, FormOvalH, false, DefaultClearance),
        PadText(LayerC1, 0, 0, 5000, 0, FormRound, false, DefaultClearance)},
       {}},
      {"a vertical track gives a vertical oblong pad",
       "T1C0.8\nX10Y-5\n",
       Decimal(),
       [](BoardBuilder& b) {
         // dx is 50, under 100, so the track counts as vertical. Its length √(50² + 16000²) ≈
         // 16000.08 is within 100 of the width, and its middle (100050, −49950) is 50 off the hole
         // on each axis.
         b.Track(LayerC2, 16000, {{100050, -57950}, {100000, -41950}});
       },
       {PadText(LayerC2, 100000, -50000, 8000, 4000, FormOvalV, false, DefaultClearance)},
       {}},
      {"vertical wins when a short track is both",
       "T1C0.1\nX10Y-5\n",
       Decimal(),
       [](BoardBuilder& b) {
         // dx and dy are both 60, under 100, and the vertical test comes first, so the pad is
         // OvalV. The length √7200 ≈ 84.9 is within 100 of the width 100. The pad gets radius 50,
         // and drill 500 from the 0.1 mm tool.
         b.Track(LayerC1, 100, {{99970, -50030}, {100030, -49970}});
       },
       {PadText(LayerC1, 100000, -50000, 50, 500, FormOvalV, false, DefaultClearance)},
       {}},
      {"a pad smaller than the drill grows to it",
       "T1C0.8\nX10Y-5\n",
       Decimal(),
       [](BoardBuilder& b) { b.Pad(kSpot, 3000, 1000, FormOvalH, LayerC1); },
       {PadText(LayerC1, 100000, -50000, 4000, 4000, FormOvalH, false, DefaultClearance)},
       {}},
      {"T0 selects nothing", "T0\nX1Y1\n", Decimal(), nullptr, {}, {"before any tool"}},
      {"an undefined tool is 0.8 mm", "T5\nX1Y1\n", Decimal(), nullptr, {Hole(10000, 10000, 4000)}, {}},
      {"coordinates are modal",
       "T1C0.6\nX1Y1\nX2\nY3\n",
       Decimal(),
       nullptr,
       {Hole(10000, 10000, 3000), Hole(20000, 10000, 3000), Hole(20000, 30000, 3000)},
       {}},
      {"a pad 300 units off in x and y is drilled",
       "T1C0.8\nX10Y-5\n",
       Decimal(),
       [](BoardBuilder& b) {
         // The reach for pads is 300 units on each axis, inclusive, measured on rounded
         // coordinates.
         b.Pad({100300, -50300}, 8000, 0, FormRound, LayerC1);
       },
       {PadText(LayerC1, 100300, -50300, 8000, 4000, FormRound, false, DefaultClearance)},
       {}},
      {"a pad 301 units off is not",
       "T1C0.8\nX10Y-5\n",
       Decimal(),
       [](BoardBuilder& b) {
         // 301 units off in y is out of reach, so the pad stays undrilled and a bare hole is
         // appended.
         b.Pad({100000, -50301}, 8000, 0, FormRound, LayerC1);
       },
       {PadText(LayerC1, 100000, -50301, 8000, 0, FormRound, false, DefaultClearance), Hole(100000, -50000, 4000)},
       {}},
      {"a track middle 100 units off is taken, 101 is not",
       "T1C0.8\nX10Y-5\nX20Y-5\n",
       Decimal(),
       [](BoardBuilder& b) {
         // The middle (100100, −50100) is 100 off on each axis and is taken. The second track's
         // middle is 101 off in x, so that track stays and X20Y-5 becomes a bare hole.
         b.Track(LayerC1, 16000, {{92100, -50100}, {108100, -50100}});
         b.Track(LayerC1, 16000, {{192101, -50000}, {208101, -50000}});
       },
       {PadText(LayerC1, 100000, -50000, 8000, 4000, FormOvalH, false, DefaultClearance),
        "kind6 L1 w16000 192101,-50000 208101,-50000", Hole(200000, -50000, 4000)},
       {}},
      {"length and width may differ by less than 100 units",
       "T1C0.8\nX10Y-5\nX20Y-5\n",
       Decimal(),
       [](BoardBuilder& b) {
         // |16099 − 16000| = 99 < 100 qualifies, while 16100 − 16000 = 100 does not.
         b.Track(LayerC1, 16000, {{91951, -50000}, {108050, -50000}});   // 16099 long
         b.Track(LayerC1, 16000, {{191950, -50000}, {208050, -50000}});  // 16100 long
       },
       {PadText(LayerC1, 100000, -50000, 8000, 4000, FormOvalH, false, DefaultClearance),
        "kind6 L1 w16000 191950,-50000 208050,-50000", Hole(200000, -50000, 4000)},
       {}},
      {"a second hole drills the first one's bare hole again",
       "T1C0.8\nT2C1.0\nT1\nX1Y1\nT2\nX1Y1\n",
       Decimal(),
       nullptr,
       {PadText(LayerC2, 10000, 10000, 5000, 5000, FormRound, false, 0)},
       {}},
      {"tracks on both sides become one via",
       "T1C0.8\nX10Y-5\n",
       Decimal(),
       [](BoardBuilder& b) {
         // Both tracks turn into pads at the hole. The C2 one comes first in the list, so it is
         // kept as the via and the C1 pad is removed.
         b.Track(LayerC2, 16000, {{92000, -50000}, {108000, -50000}});
         b.Track(LayerC1, 16000, {{92000, -50000}, {108000, -50000}});
       },
       {PadText(LayerC2, 100000, -50000, 8000, 4000, FormOvalH, true, DefaultClearance)},
       {}},
  };
  // In the row where T1 and then T2 hit X1Y1, the bare hole from T1 is a C2 pad within reach. The
  // second hole drills it to 5000 and grows its radius to match, instead of adding another hole.
  for (const auto& c : cases) ReadAndCompare(c);
}

TEST(ExcellonReader, ToolRangeBoundsViaMergeRoutesAndSlots) {
  // Tool numbers outside 1..999 get one warning with a count, here 2 for the T1000 definition and
  // selection, and T999 stays selected. Bare holes must lie strictly inside ±500 mm, so X-600,
  // X500 and Y-500 drop. Pads are drilled at any distance, but a hole at 100000 mm = 1e9 units is
  // dropped without drilling the pad there.
  const ReadCase cases[] = {
      {"tools 1..999 are held, others ignored with a warning",
       "T999C1.0\nT1000C2.0\nT1000\nX1Y1\n",
       Decimal(),
       nullptr,
       {Hole(10000, 10000, 5000)},
       {"line 2: tool number outside 1..999, ignored (2 in all)"}},
      {"bare holes stay inside ±500 mm on both axes",
       "T1C0.8\nX-600Y1\nX499.99Y-499.99\nX500Y0\nX0Y-500\n",
       Decimal(),
       nullptr,
       {Hole(4999900, -4999900, 4000)},
       {"line 2: hole outside ±500 mm dropped (3 in all)"}},
      {"a far pad is still drilled",
       "T1C0.8\nX600Y-700\n",
       Decimal(),
       [](BoardBuilder& b) {
         b.Pad({6000000, -7000000}, 8000, 0, FormRound, LayerC1);
       },
       {PadText(LayerC1, 6000000, -7000000, 8000, 4000, FormRound, false, DefaultClearance)},
       {}},
      {"holes beyond 100 m meet nothing",
       "T1C0.8\nX100000Y0\n",
       Decimal(),
       [](BoardBuilder& b) {
         b.Pad({1e9f, 0}, 8000, 0, FormRound, LayerC1);
       },
       {PadText(LayerC1, 1e9f, 0, 8000, 0, FormRound, false, DefaultClearance)},
       {"hole outside"}},
      {"the via merge removes copper pads only",
       "T1C0.8\nX10Y-5\n",
       Decimal(),
       [](BoardBuilder& b) {
         // The S1 pad keeps its drill. The C2 pad is the first copper pad and becomes the via, and
         // the inner and C1 pads are removed.
         b.Pad(kSpot, 8000, 0, FormRound, LayerS1);
         b.Pad(kSpot, 8000, 0, FormRound, LayerC2);
         b.Pad(kSpot, 8000, 0, FormRound, LayerI1);
         b.Pad(kSpot, 8000, 0, FormRound, LayerC1);
       },
       {PadText(LayerS1, 100000, -50000, 8000, 4000, FormRound, false, DefaultClearance),
        PadText(LayerC2, 100000, -50000, 8000, 4000, FormRound, true, DefaultClearance)},
       {}},
      {"copper on one side only is not merged",
       "T1C0.8\nX10Y-5\n",
       Decimal(),
       [](BoardBuilder& b) {
         // Without a C2 pad the stack does not merge, and both the C1 and the inner pad get
         // drills.
         b.Pad(kSpot, 8000, 0, FormRound, LayerC1);
         b.Pad(kSpot, 8000, 0, FormRound, LayerI1);
       },
       {PadText(LayerC1, 100000, -50000, 8000, 4000, FormRound, false, DefaultClearance),
        PadText(LayerI1, 100000, -50000, 8000, 4000, FormRound, false, DefaultClearance)},
       {}},
      {"routes and slots are not imported",
       "T1C0.8\nX1Y1\nG00X5Y5\nM15\nG01X6Y5\nX7Y5\nM16\nX2Y2\nX3Y3G85X4Y3\nM15\nX8Y8\nM17\n",
       Decimal(),
       nullptr,
       {Hole(10000, 10000, 4000), Hole(20000, 20000, 4000)},
       {"line 4: route (M15) not imported (2 in all)", "line 9: slot (G85) not imported"}},
      {"a tool line that is no number is ignored",
       "TCST,ON\nT1C0.8\nTX\nX1Y1\n",
       Decimal(),
       nullptr,
       {Hole(10000, 10000, 4000)},
       {"line 1: tool line not readable, ignored (2 in all)"}},
      {"a diameter over 1 m is ignored",
       "T1C2000\nX1Y1\n",
       Decimal(),
       nullptr,
       {Hole(10000, 10000, 4000)},
       {"tool diameter over 1 m"}},
  };
  // In the routes row, M15 to M16 or M17 and the G85 slot import nothing, and only X1Y1 and X2Y2
  // become holes. An unreadable tool line or a diameter over 1 m is ignored with a warning, which
  // leaves T1 undefined and therefore 0.8 mm.
  for (const auto& c : cases) ReadAndCompare(c);
}

// Pointers to the removed C2 pad and to the replaced track must vanish from other elements. other
// keeps only its link to top, and its DrcPartners entry for the track is cleared.
TEST(ExcellonReader, MergedPadsLeaveNoReferences) {
  Board board;
  BoardBuilder b(board);
  Element& top = b.Pad(kSpot, 8000, 0, FormRound, LayerC1);
  Element& bottom = b.Pad(kSpot, 8000, 0, FormRound, LayerC2);
  Element& other = b.Pad({0, 0}, 8000, 0, FormRound, LayerC1);
  Element& track = b.Track(LayerC1, 16000, {{192000, -50000}, {208000, -50000}});
  BoardBuilder::Connect(bottom, other);
  BoardBuilder::Connect(top, other);
  BoardBuilder::MarkRouted(track, bottom, other);
  other.DrcPartners.push_back(&track);
  ReadExcellon("T1C0.8\nX10Y-5\nX20Y-5\n", "drill.drl", Decimal(), board.Objects);
  ASSERT_EQ(board.Objects.size(), 3u);
  // The survivors keep their order and identity. The track's replacement pad holds the track's old
  // slot, which is last after the removal.
  EXPECT_EQ(board.Objects[0].get(), &top);
  EXPECT_EQ(board.Objects[1].get(), &other);
  ASSERT_EQ(other.Connections.size(), 1u);
  EXPECT_EQ(other.Connections[0], &top);
  EXPECT_TRUE(other.DrcPartners.empty());  // the track became a pad
  EXPECT_EQ(board.Objects[2]->Kind, KindPad);
  EXPECT_TRUE(top.ThroughPlated);
}

// The holes placed one by one with plain scans of the whole list, removing at
// once: what the grids must reproduce.
void ScanPlace(ElementList& list, double x, double y, int32_t r, bool vias) {
  // Hole centres and element coordinates are compared as integers rounded half to even, axis by
  // axis, so each reach is a square.
  const int64_t hx = RoundHalfEven64(x), hy = RoundHalfEven64(y);
  auto near = [&](double ex, double ey, int64_t reach) {
    return std::llabs(RoundHalfEven64(ex) - hx) <= reach && std::llabs(RoundHalfEven64(ey) - hy) <= reach;
  };
  // Merges only when the set holds both a C1 and a C2 element and vias are on. The first copper
  // element in set order stays and becomes through-plated, each other copper element is removed at
  // once, and non-copper elements stay.
  auto merge = [&](const std::vector<Element*>& set) {
    bool top = false, bottom = false;
    for (auto* p : set) top = top || p->Layer == LayerC1, bottom = bottom || p->Layer == LayerC2;
    if (!top || !bottom || !vias) return;
    bool first = true;
    for (auto* p : set) {
      if (!IsCopperLayer(p->Layer)) continue;
      if (first) {
        p->ThroughPlated = 1;
        first = false;
      } else {
        RemoveObjects(list, [&](const Element& e) { return &e == p; });
      }
    }
  };
  std::vector<Element*> pads;
  for (auto& e : list)
    if (e->Kind == KindPad && near(e->X, e->Y, 300)) pads.push_back(e.get());
  if (!pads.empty()) {
    for (auto* p : pads) {
      p->SetDrillRadius(float(r));
      // A pad smaller than the drill grows to the drill radius and has its outline rebuilt with
      // its margin.
      if (p->OuterRadius() < float(r)) {
        p->SetOuterRadius(float(r));
        RebuildPad(*p, 0, p->PadMargin);
      }
    }
    merge(pads);
    return;
  }
  std::vector<Element*> made;
  for (auto& e : list) {
    if (e->Kind != KindTrack || e->Points.size() != 2) continue;
    const PointF a = e->Points[0], b = e->Points[1];
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    // Written as a negation so that a NaN length is also skipped. Otherwise the length must lie
    // within 100 of the width.
    if (!(std::abs(std::hypot(dx, dy) - e->LineWidth()) < 100)) continue;
    int shape = 0;
    double cx = 0, cy = 0;
    // Vertical is tried first, so a short track under 100 on both axes becomes OvalV. The vertical
    // case takes its x from the first point, the horizontal case its y.
    if (std::abs(dx) < 100) {
      shape = FormOvalV, cx = a.x, cy = (double(a.y) + b.y) / 2;
    } else if (std::abs(dy) < 100) {
      shape = FormOvalH, cx = (double(a.x) + b.x) / 2, cy = a.y;
    } else {
      continue;
    }
    if (!near(cx, cy, 100)) continue;
    // The pad replaces the track in its slot. It sits at the hole's position rather than the track
    // middle, with a radius of half the width.
    auto pad = NewPad({float(x), float(y)}, float(e->LineWidth() / 2.0), float(r), shape, e->Layer);
    pad->Clearance = DefaultClearance;
    made.push_back(pad.get());
    e = std::move(pad);
  }
  if (!made.empty()) {
    merge(made);
    return;
  }
  // Only holes strictly inside 500 mm (5e6 units) on both axes become bare holes on C2, with
  // clearance 0.
  if (std::abs(x) < 5e6 && std::abs(y) < 5e6) {
    auto hole = NewPad({float(x), float(y)}, float(r), float(r), FormRound, LayerC2);
    hole->Clearance = 0;
    list.push_back(std::move(hole));
  }
}

TEST(ExcellonReader, GridsFindWhatScansFind) {
  // A fixed seed, so every run builds the same 60 boards.
  std::mt19937 random(17);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int layers[] = {LayerC1, LayerC2, LayerS1, LayerI1};
  int vias = 0, replacedTracks = 0;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int span = uniform(500, 20000);  // small spans crowd pads, tracks and holes together
    Board board;
    BoardBuilder b(board);
    // Holes aim mostly at pad centres and track middles, and pads come in
    // stacks on several layers, so that drills, merges and tracks turned into
    // pads all happen, also at the edges of the reaches.
    std::vector<PointF> targets;
    auto near = [&](PointF p, int reach) {
      return PointF{p.x + float(uniform(-reach, reach)), p.y + float(uniform(-reach, reach))};
    };
    for (int i = uniform(0, 40); i > 0; --i) {
      // About half the pads land within 320 units of an earlier pad, just past the 300-unit reach,
      // so stacks and edge cases arise.
      const PointF at = !targets.empty() && uniform(0, 1)
                            ? near(targets[uniform(0, int(targets.size()) - 1)], 320)
                            : PointF{float(uniform(-span, span)), float(uniform(-span, span))};
      b.Pad(at, float(uniform(500, 9000)), 0, uniform(1, 9), layers[uniform(0, 3)]);
      targets.push_back(at);
    }
    for (int i = uniform(0, 40); i > 0; --i) {
      const float x = float(uniform(-span, span)), y = float(uniform(-span, span));
      const int32_t width = uniform(100, 16000);
      // A length of ±120 around the width and a wobble of ±120 straddle the 100-unit limits on
      // length and axis.
      const float length = float(width + uniform(-120, 120));
      const bool vertical = uniform(0, 1) != 0;
      const float wobble = float(uniform(-120, 120));
      b.Track(layers[uniform(0, 3)], width,
              vertical ? std::vector<PointF>{{x, y}, {x + wobble, y + length}}
                       : std::vector<PointF>{{x, y}, {x + length, y + wobble}});
      targets.push_back(vertical ? PointF{x, y + length / 2} : PointF{x + length / 2, y});
    }
    // Counts the tracks now. Tracks left in the expected list are subtracted later, leaving the
    // number replaced.
    for (const auto& e : board.Objects) replacedTracks += e->Kind == KindTrack;
    const bool createVias = uniform(0, 1) != 0;
    ExcellonSettings settings;
    settings.Inch = false;
    settings.IntegerDigits = 5;
    settings.CreateVias = createVias;
    std::string file = "T1C0.3\nT2C0.8\nT3C1.25\n";
    ElementList expected;
    CopyObjectList(expected, board.Objects);
    int32_t radius = 6250;  // each definition selects its tool: the last one is selected
    for (int i = uniform(1, 60); i > 0; --i) {
      if (uniform(0, 4) == 0) {
        const int tool = uniform(1, 3);
        file += "T" + std::to_string(tool) + "\n";
        // Radii are half the defined diameters: 0.3, 0.8 and 1.25 mm give 1500, 4000 and 6250
        // units.
        radius = tool == 1 ? 1500 : tool == 2 ? 4000 : 6250;
      }
      // Units as 5.4 digits in millimetres, nothing suppressed.
      const PointF aim = !targets.empty() && uniform(0, 3)
                             ? near(targets[uniform(0, int(targets.size()) - 1)], 320)
                             : PointF{float(uniform(-span, span)), float(uniform(-span, span))};
      const int xu = int(aim.x), yu = int(aim.y);
      auto digits = [](int units) {
        std::string text = std::to_string(std::abs(units));
        // Pads the number to 9 digits. Read as 5 integer and 4 decimal millimetre digits, the
        // digit string equals the unit count, e.g. 123456 → 000123456 → 12.3456 mm.
        text.insert(0, 9 - text.size(), '0');
        return (units < 0 ? "-" : "") + text;
      };
      const std::string line = "X" + digits(xu) + "Y" + digits(yu);
      file += line + "\n";
      // Coordinates are parsed with the reader's own function and scaled from mm to units, so both
      // sides start from the same float.
      const double x = *ReadExcellonCoordinate(line, 1, settings) * 10000;
      const double y = *ReadExcellonCoordinate(line, line.find('Y') + 1, settings) * 10000;
      ScanPlace(expected, x, y, radius, createVias);
    }
    ReadExcellon(file, "drill.drl", settings, board.Objects);
    // ASSERT stops the round at the first mismatch, since every later hole would compare against a
    // list that has already diverged.
    ASSERT_EQ(Describe(board.Objects), Describe(expected));
    for (const auto& e : expected) {
      vias += e->ThroughPlated;
      replacedTracks -= e->Kind == KindTrack;
    }
  }
  // The cases reached what they are meant to compare.
  EXPECT_GT(vias, 20);
  EXPECT_GT(replacedTracks, 20);
}

// Bad input: the status, the warnings, and whether the list changed.
TEST(ExcellonReader, HostileInputs) {
  const std::string nines(100, '9'), zeros(100, '0');
  std::string tooLarge = "T1C0.8\n";
  while (tooLarge.size() < 1'000'000) tooLarge += "X0Y0\n";
  // Exactly 1,000,000 bytes must fail as too large, while one byte less is read.
  tooLarge.resize(1'000'000);
  std::string largest = tooLarge.substr(0, 999'999);
  // Only millimetres are set, and every other field keeps the ExcellonSettings default.
  const ExcellonSettings none = [] {
    ExcellonSettings s;
    s.Inch = false;
    return s;
  }();
  ExcellonSettings leading = none;
  leading.Suppression = ZeroSuppression::Leading;
  // A bad coordinate after a good hole fails with no change to the list, so nothing is applied
  // when the reader throws. T99999999999 gives two warnings: the tool out of range, and the
  // coordinate before any tool.
  const struct {
    const char* name;
    std::string file;
    ExcellonSettings settings;
    bool fails;
    size_t warnings;
    bool changes;
  } cases[] = {
      {"empty", "", none, false, 0, false},
      {"only line ends", "\r\r\n\n\r", none, false, 0, false},
      {"T0", "T0\nX0Y0\n", none, false, 1, false},
      {"T99999999999", "T99999999999\nX0Y0\n", none, false, 2, false},
      {"T99999999999 defined", "T99999999999C1\nT99999999999\nX0Y0\n", none, false, 2, false},
      {"a bad coordinate after a good hole", "T1C0.8\nX0Y0\nX1-2Y0\n", none, true, 0, false},
      {"an empty decimal number", "T1C0.8\nX\n", Decimal(), true, 0, false},
      {"100-digit numbers, leading", "T1C0.8\nX" + nines + "Y" + nines + "\n", leading, false, 1, false},
      {"100-digit numbers, decimal", "T1C0.8\nX" + nines + "Y1\n", Decimal(), false, 1, false},
      {"100-digit numbers, none", "T1C0.8\nX" + zeros + "Y" + zeros + "\n", none, false, 0, true},
      {"1000-digit tool", "T1C" + std::string(1000, '9') + "\nX0Y0\n", none, false, 1, true},
      {"CR-only lines", "M48\rMETRIC\rT1C0.8\r%\rT1\rX0Y0\rM30\r", none, false, 0, true},
      {"one byte too large", tooLarge, none, true, 0, false},
      {"just small enough", largest, none, false, 0, true},
      {"garbage",
       std::string("\0\x01\xff\x80T\x01"
                   "C\x02\rX\x01Y\x02\r\n\xfeY\x03",
                   20),
       none, false, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Board board;
    BoardBuilder b(board);
    // A pad at 0,0 on C1 with a track through it, so a hole read at X0Y0 changes the list.
    b.Pad({0, 0}, 8000, 0, FormRound, LayerC1);
    b.Track(LayerC1, 8000, {{-50000, 0}, {50000, 0}});
    const auto before = Describe(board.Objects);
    bool failed = false;
    std::vector<std::string> warnings;
    try {
      warnings = ReadExcellon(c.file, "drill.drl", c.settings, board.Objects);
    } catch (const FileError& error) {
      failed = true;
      EXPECT_EQ(error.FileName, "drill.drl");
    }
    EXPECT_EQ(failed, c.fails);
    EXPECT_EQ(warnings.size(), c.warnings);
    // Compares the printed lists, so an added drill on the existing pad counts as a change.
    EXPECT_EQ(Describe(board.Objects) != before, c.changes);
  }
}

TEST(ExcellonReader, RandomBytesReadOrFailCleanly) {
  std::mt19937 random(4711);
  // Mostly Excellon letters, digits and line ends, with one byte in five fully random, so lines
  // are often almost valid.
  const char alphabet[] = "XYTCGM0123456789+-.,;%\r\n\r\n \x01\xff";
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    const int length = std::uniform_int_distribution<int>(0, 400)(random);
    for (int i = 0; i < length; ++i)
      bytes += (random() % 5 == 0) ? char(random() % 256) : alphabet[random() % (sizeof alphabet - 1)];
    for (int mode = 0; mode < 4; ++mode) {
      ExcellonSettings settings;
      // Each byte string is read under four suppression modes, with inch set in the even ones.
      settings.Suppression = ZeroSuppression(mode);
      settings.Inch = mode % 2 == 0;
      Board board;
      BoardBuilder b(board);
      b.Pad({0, 0}, 8000, 0, FormRound, LayerC1);
      b.Pad({0, 0}, 8000, 0, FormRound, LayerC2);
      b.Track(LayerC1, 8000, {{-4000, 0}, {4000, 0}});
      const auto before = Describe(board.Objects);
      try {
        ReadExcellon(bytes, "random", settings, board.Objects);
      } catch (const FileError&) {
        // A thrown FileError must leave the list as it was.
        EXPECT_EQ(Describe(board.Objects), before);
      }
      for (const auto& e : board.Objects) {
        // Whether or not the read succeeded, every element must keep a finite position below 1e9
        // in size.
        EXPECT_TRUE(std::isfinite(e->X) && std::isfinite(e->Y));
        EXPECT_LT(std::abs(e->X), 1e9f);
        EXPECT_LT(std::abs(e->Y), 1e9f);
      }
      // The detection functions only have to return on such input; their results are not checked.
      DetectZeroSuppression(bytes);
      ExcellonUsesInch(bytes);
      IsExcellonFile(bytes);
    }
  }
}

// Our own drill files, read with the format the detection finds, give every
// drilled pad of the board its drill back (the file's y is the board's y
// plus its height).
TEST(ExcellonReader, OurWriterFilesDrillTheirPads) {
  LayoutDocument doc;
  ReadDocumentFile(doc, LUMVEK_SOURCE_DIR "/examples/demo.lvk6", false);
  const struct {
    DrillFormat format;
    bool deleteLeadingZeros, point, m71;
    int integerDigits, decimalDigits;
    ZeroSuppression detected;
  } cases[] = {
      {DrillFormat::Inch24, false, false, false, 2, 4, ZeroSuppression::None},
      {DrillFormat::Inch24, true, false, true, 2, 4, ZeroSuppression::Leading},
      {DrillFormat::Metric33, false, false, true, 3, 3, ZeroSuppression::None},
      {DrillFormat::Metric33, true, false, false, 3, 3, ZeroSuppression::Leading},
      {DrillFormat::Metric32, false, true, false, 3, 2, ZeroSuppression::Decimal},
  };
  size_t drilled = 0;
  for (const auto& board : doc.Boards)
    for (const auto& c : cases) {
      SCOPED_TRACE(board->Name + " format " + std::to_string(int(c.format)));
      ExcellonOptions options;
      options.Format = c.format;
      options.DeleteLeadingZeros = c.deleteLeadingZeros;
      options.DecimalPoint = c.point;
      options.M71 = c.m71;
      options.UseOrigin = false;
      // Writes the board's drill file with the origin option off. The copies below are lifted by
      // the board height to match the file's y.
      ExcellonFile file(*board, options);
      file.Generate();
      const std::string& text = file.Text();
      ASSERT_TRUE(IsExcellonFile(text));
      ExcellonSettings settings;
      settings.Inch = ExcellonUsesInch(text);
      EXPECT_EQ(settings.Inch, c.format == DrillFormat::Inch24);
      // Without leading zeros, a board whose coordinates all have as many
      // digits looks like a file that omits nothing; it is read as written.
      const auto guess = DetectZeroSuppression(text);
      EXPECT_TRUE(guess.Decided);
      if (guess.Mode != c.detected) {
        // When leading zeros are deleted, None is the only other guess accepted.
        EXPECT_TRUE(c.deleteLeadingZeros && guess.Mode == ZeroSuppression::None);
      }
      // Reads with the mode the writer used, not with the guess.
      settings.Suppression = c.detected;
      settings.IntegerDigits = c.integerDigits;
      settings.DecimalDigits = c.decimalDigits;
      settings.CreateVias = false;

      ElementList list;
      CopyObjectList(list, board->Objects);
      const float height = float(board->Settings.Height);
      std::vector<float> drills;
      for (auto& e : list) {
        // Lifts every copy by the board height, then saves and clears each pad's drill, so the
        // reader has to restore it.
        e->Y += height;
        for (auto& p : e->Points) p.y += height;
        drills.push_back(e->Kind == KindPad ? e->DrillRadius() : 0);
        if (e->Kind == KindPad) e->SetDrillRadius(0);
      }
      const auto warnings = ReadExcellon(text, "demo.drl", settings, list);
      EXPECT_TRUE(warnings.empty());
      ASSERT_EQ(list.size(), drills.size());  // every hole met its pad
      for (size_t i = 0; i < list.size(); ++i) {
        // Silkscreen pads and elements without a drill are skipped. Every other pad must get its
        // drill back within 10 units.
        if (drills[i] <= 0 || list[i]->Layer == LayerS1 || list[i]->Layer == LayerS2) continue;
        EXPECT_NEAR(list[i]->DrillRadius(), drills[i], 10) << i;
        ++drilled;
      }
    }
  EXPECT_GT(drilled, 100u);
}

// Many holes on a board of many pads: the grids keep this linear.
TEST(ExcellonReader, ManyHolesOnManyPads) {
  Board board;
  BoardBuilder b(board);
  std::string file = "T1C0.8\n";
  // 300 × 300 pads 10000 units (1 mm) apart, alternating C1 and C2, each with a hole at its
  // centre. No two pads are within 300 units, so nothing merges and the count stays 90000.
  for (int i = 0; i < 300; ++i)
    for (int j = 0; j < 300; ++j) {
      b.Pad({float(i * 10000), float(-j * 10000)}, 6000, 0, FormRound, (i + j) % 2 ? LayerC1 : LayerC2);
      file += "X" + std::to_string(i) + "Y-" + std::to_string(j) + "\n";
    }
  const auto warnings = ReadExcellon(file, "drill.drl", Decimal(), board.Objects);
  EXPECT_TRUE(warnings.empty());
  ASSERT_EQ(board.Objects.size(), 90000u);
  for (const auto& e : board.Objects) ASSERT_EQ(e->DrillRadius(), 4000.0f);
}

}  // namespace
}  // namespace lumvek
