/*
 * Tests the design rule check on small boards built with BoardBuilder and on one large generated
 * board. The helpers turn each case into a rule set with one switch on, a check over the whole
 * board area, and a space-joined list of violation keywords to compare. The parameterized
 * thresholds place copper, holes or a track exactly a given gap apart and require a finding at
 * 0.3999 mm but none at the rule of 0.4 mm. The single tests cover rings, drill sizes, merging of
 * close findings, layers, silkscreen, solder mask, the check window, marker widening and texts.
 * The big-board fixture builds its board once per suite and compares threaded, grouped and stopped
 * runs.
 */
#include "check/designrules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bench/bigboard.h"
#include "check/connectivity.h"
#include "support/boards.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

// Rules with only one switch on (the values keep their defaults).
DrcSettings Only(bool DrcSettings::*rule) {
  // Starts from the default settings and clears the eleven listed switches. The chosen switch is
  // set only after the loop, so it stays on even though it appears in the list. The rule values
  // keep their defaults.
  DrcSettings s;
  for (bool DrcSettings::*flag :
       {&DrcSettings::CopperGap, &DrcSettings::DrillGap, &DrcSettings::DrillMin, &DrcSettings::DrillMax,
        &DrcSettings::TrackMin, &DrcSettings::RingMin, &DrcSettings::SilkscreenMin, &DrcSettings::SilkscreenOnPads,
        &DrcSettings::HolesInSmdPads, &DrcSettings::PadsWithoutMask, &DrcSettings::MaskOutsidePads})
    s.*flag = false;
  s.*rule = true;
  return s;
}

DrcSettings CopperRule(double mm) {
  DrcSettings s = Only(&DrcSettings::CopperGap);
  // The copper rule is stored in board units, so every test gives it in millimetres through IntMm.
  s.CopperGapValue = IntMm(mm);
  return s;
}

std::vector<Violation> Check(const Board& board, const DrcSettings& rules) {
  // Checks the whole area taken from the board settings, with no progress callback and the default
  // thread count.
  return CheckDesignRules(board, rules, CompleteCheckArea(board.Settings));
}

std::string Kinds(const std::vector<Violation>& found) {
  std::string s;
  // Joins keywords with single spaces in the order reported, so an empty result gives "" and two
  // findings give, for example, "copper-distance copper-distance".
  for (const Violation& v : found) s += (s.empty() ? "" : " ") + std::string(ViolationKeyword(v.Kind));
  return s;
}

// ---- Thresholds: a gap 0.0001 mm short of the rule is a violation, the rule itself is clean ----

struct ThresholdCase {
  const char* Name;
  // Receives the gap in millimetres and must place elements whose nearest edges are exactly that
  // far apart.
  std::function<void(BoardBuilder&, double gapMm)> Build;
  DrcSettings Rules;
  const char* Expected;  // the violation at 0.3999 mm
};

class Thresholds : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(Thresholds, JustBelowIsReportedTheRuleItselfIsClean) {
  const ThresholdCase& c = GetParam();
  // Each gap gets a fresh board, so elements from the 0.3999 mm run never remain for the 0.4 mm
  // run.
  for (double gap : {0.3999, 0.4}) {
    Board board = testing::SmallBoard();
    BoardBuilder b(board);
    c.Build(b, gap);
    const auto found = Check(board, c.Rules);
    if (gap < 0.4) {
      // ASSERT stops the case before found[0] is read when the list is empty or differs.
      ASSERT_EQ(Kinds(found), c.Expected) << c.Name;
      EXPECT_EQ(found[0].Measured, IntMm(0.3999)) << c.Name;
      EXPECT_EQ(found[0].Required, IntMm(0.4)) << c.Name;
    } else {
      EXPECT_EQ(Kinds(found), "") << c.Name << " at the rule itself";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    DesignRules, Thresholds,
    ::testing::Values(ThresholdCase{"track-track",
                                    [](BoardBuilder& b, double gap) {
                                      // Both tracks are 0.3 mm wide, so half widths of 0.15 mm
                                      // each side. With centres 0.3 + gap apart, the edges are gap
                                      // apart: at 0.4 the centres are 0.7 apart and 0.7 − 0.15 −
                                      // 0.15 = 0.4.
                                      b.Track(LayerC1, IntMm(0.3), {AtMm(2, -5), AtMm(8, -5)});
                                      b.Track(LayerC1, IntMm(0.3), {AtMm(2, -5 + 0.3 + gap), AtMm(8, -5 + 0.3 + gap)});
                                    },
                                    CopperRule(0.4), "copper-distance"},
                      ThresholdCase{"round track ends on a diagonal",
                                    [](BoardBuilder& b, double gap) {
                                      // End points 0.5 mm apart along 3-4-5; each cap has radius (0.5 − gap) / 2.
                                      b.Track(LayerC1, IntMm(0.5 - gap), {AtMm(2, -5), AtMm(5, -5)});
                                      // From (5, −5) to (5.3, −4.6) is 0.3 by 0.4, that is 0.5 mm.
                                      // The second track runs upward from there, so only the round
                                      // ends face each other.
                                      b.Track(LayerC1, IntMm(0.5 - gap), {AtMm(5.3, -4.6), AtMm(5.3, -1)});
                                    },
                                    CopperRule(0.4), "copper-distance"},
                      ThresholdCase{"pad-arc",
                                    [](BoardBuilder& b, double gap) {
                                      // The left half of a ring about (10, −5): pen 0.2 mm on radius 1.9 mm,
                                      // its outer edge at x = 8.0; the pad's edge gap short of it.
                                      b.Circle(AtMm(10, -5), Mm(2.0), Mm(1.8), LayerC1, 90000, 270000);
                                      // The pad radius is 0.8 mm, so its right edge lies at 8.0 −
                                      // gap. At gap 0.4 the centre sits at x = 6.8.
                                      b.Pad(AtMm(8.0 - gap - 0.8, -5), Mm(0.8), Mm(0.4), FormRound, LayerC1);
                                    },
                                    CopperRule(0.4), "copper-distance"},
                      ThresholdCase{"SMD corner",
                                    [](BoardBuilder& b, double gap) {
                                      // Corner (5.5, −4.5); a small pad 0.5 mm away along 3-4-5, radius 0.5 − gap.
                                      b.Smd(AtMm(5, -5), Mm(1), Mm(1), LayerC1);
                                      // (5.5, −4.5) to (5.8, −4.1) is 0.3 by 0.4, or 0.5 mm.
                                      // Subtracting the pad radius of 0.5 − gap leaves gap. The
                                      // drill is 0, so no hole is involved.
                                      b.Pad(AtMm(5.8, -4.1), Mm(0.5 - gap), 0, FormRound, LayerC1);
                                    },
                                    CopperRule(0.4), "copper-distance"},
                      ThresholdCase{"hole distance",
                                    [](BoardBuilder& b, double gap) {
                                      // Both drills have radius 0.3 mm, so hole edges are (0.6 +
                                      // gap) − 0.3 − 0.3 = gap apart. Only the hole rule is on, so
                                      // the overlapping copper rings are not checked.
                                      b.Via(AtMm(5, -5), Mm(0.5), Mm(0.3));
                                      b.Via(AtMm(5 + 0.6 + gap, -5), Mm(0.5), Mm(0.3));
                                    },
                                    [] {
                                      DrcSettings s = Only(&DrcSettings::DrillGap);
                                      s.DrillGapValue = IntMm(0.4);
                                      return s;
                                    }(),
                                    "hole-distance"},
                      ThresholdCase{"track width",
                                    [](BoardBuilder& b, double gap) {
                                      // The track width itself is the gap, so Measured is the
                                      // width: 0.3999 mm against the minimum of 0.4 mm.
                                      b.Track(LayerC2, IntMm(gap), {AtMm(2, -5), AtMm(8, -5)});
                                    },
                                    [] {
                                      DrcSettings s = Only(&DrcSettings::TrackMin);
                                      s.TrackMinValue = IntMm(0.4);
                                      return s;
                                    }(),
                                    "track-too-thin"}),
    [](const auto& info) {
      // gtest test names may hold only letters, digits and underscores, so "round track ends on a
      // diagonal" becomes "round_track_ends_on_a_diagonal".
      std::string name = info.param.Name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// ---- The edge cases of the checks ----

TEST(DesignRules, EmptyBoardWithDefaultRulesHasNoEntries) {
  const Board board = testing::SmallBoard();
  EXPECT_TRUE(Check(board, DrcSettings{}).empty());
}

TEST(DesignRules, RingOfADrilledPad) {
  struct Case {
    double OuterDiameter, Drill;
    const char* Expected;
  };
  // Rings are 0.2, 0.15, 0 and −0.1 mm. Only 0.15 is reported, so the default minimum lies above
  // 0.15 and at most 0.2. A pad no larger than its drill gives no ring finding.
  for (const Case& c : {Case{1.2, 0.8, ""}, Case{1.1, 0.8, "ring-too-small"}, Case{0.8, 0.8, ""}, Case{0.6, 0.8, ""}}) {
    Board board = testing::SmallBoard();
    // The last argument makes the pad plated, so it carries a drill and a ring.
    BoardBuilder(board).Pad(AtMm(5, -5), Mm(c.OuterDiameter / 2), Mm(c.Drill / 2), FormRound, LayerC1, true);
    const auto found = Check(board, Only(&DrcSettings::RingMin));
    EXPECT_EQ(Kinds(found), c.Expected) << c.OuterDiameter << " mm around " << c.Drill << " mm";
    if (!found.empty()) {
      EXPECT_EQ(found[0].Measured, IntMm(0.15));
      // The outer radius is 0.55 mm, so the pad box is 5 ± 0.55 on each axis before widening.
      EXPECT_EQ(found[0].Marker, WidenMarker({IntMm(5 - 0.55), IntMm(-5 - 0.55), IntMm(5 + 0.55), IntMm(-5 + 0.55)}));
    }
  }
}

TEST(DesignRules, DrillSizesInTheOrderOfTheTable) {
  Board board = testing::SmallBoard();
  BoardBuilder b(board);
  b.Via(AtMm(3, -5), Mm(0.3), Mm(0.1));   // drill 0.2 mm, ring 0.2 mm
  b.Via(AtMm(12, -5), Mm(4.5), Mm(4.2));  // drill 8.4 mm, ring 0.3 mm
  DrcSettings rules;
  // With these four switches off, the drill, ring, track and silkscreen checks stay on. Both rings
  // pass, so only the drill findings remain, small before large.
  rules.CopperGap = rules.DrillGap = rules.PadsWithoutMask = rules.MaskOutsidePads = false;
  EXPECT_EQ(Kinds(Check(board, rules)), "drill-too-small drill-too-large");
}

TEST(DesignRules, CloseFindingsOfOneLayerGiveOneLine) {
  Board board = testing::SmallBoard();
  BoardBuilder b(board);
  // Two pairs 0.1 mm apart at the same place: the second adds no line.
  b.Track(LayerC1, IntMm(0.3), {AtMm(4, -5), AtMm(6, -5)});
  // Centres are 0.4 mm apart with 0.3 mm width, so the edges are 0.1 mm apart, below the 0.15 mm
  // rule.
  b.Track(LayerC1, IntMm(0.3), {AtMm(4, -4.6), AtMm(6, -4.6)});
  // Both tracks named in the single line, 0 and 1, are the first pair. The exact copy is touching,
  // so it belongs to the same group.
  b.Track(LayerC1, IntMm(0.3), {AtMm(4, -4.6), AtMm(6, -4.6)});  // on top of the second: its group
  auto found = Check(board, CopperRule(0.15));
  ASSERT_EQ(Kinds(found), "copper-distance");
  EXPECT_EQ(found[0].Elements, (std::vector<int>{0, 1}));
  EXPECT_EQ(found[0].Measured, IntMm(0.1));
  EXPECT_EQ(found[0].Layer, LayerC1);
  // The same on C2: lines of another layer are never merged with these.
  b.Track(LayerC2, IntMm(0.3), {AtMm(4, -5), AtMm(6, -5)});
  b.Track(LayerC2, IntMm(0.3), {AtMm(4, -4.6), AtMm(6, -4.6)});
  found = Check(board, CopperRule(0.15));
  ASSERT_EQ(Kinds(found), "copper-distance copper-distance");
  EXPECT_EQ(found[1].Layer, LayerC2);
  // The marker must be wider than the 0.3 mm track pair alone because it is widened.
  EXPECT_GE(found[0].Marker.MaxX - found[0].Marker.MinX, IntMm(0.3)) << "at least twice the rule wide";
}

TEST(DesignRules, TouchingCopperIsOneGroup) {
  Board board = testing::SmallBoard();
  BoardBuilder b(board);
  b.Track(LayerC1, IntMm(0.3), {AtMm(2, -5), AtMm(8, -5)});
  b.Track(LayerC1, IntMm(0.3), {AtMm(8, -5), AtMm(8, -2)});
  b.Pad(AtMm(8, -5), Mm(0.8), Mm(0.4), FormRound, LayerC1);
  // The tracks and pad share the point (8, −5), so they form one group. Even a 5 mm rule reports
  // nothing between elements of one group.
  EXPECT_EQ(Kinds(Check(board, CopperRule(5))), "");
}

TEST(DesignRules, CopperOnlyWhereTheElementLies) {
  // An unplated pad on C2 under a C1 track: no shared layer, no finding. Plated, it is on C1 too.
  for (bool plated : {false, true}) {
    Board board = testing::SmallBoard();
    BoardBuilder b(board);
    b.Track(LayerC1, IntMm(0.3), {AtMm(2, -5), AtMm(8, -5)});
    // The pad's top edge is at −5.2 and the track's lower edge is at −5.15, which is 0.05 mm
    // apart. That only counts when the pad is plated and so also lies on C1.
    b.Pad(AtMm(5, -5.6), Mm(0.4), Mm(0.2), FormRound, LayerC2, plated);
    EXPECT_EQ(Kinds(Check(board, CopperRule(0.4))), plated ? "copper-distance" : "") << plated;
  }
}

TEST(DesignRules, CopperInsideAnotherElementsOutlineIsMeasured) {
  // A pad inside a ring, 0.1 mm from its inner edge (radius 1.9 − 0.1 pen).
  Board board = testing::SmallBoard();
  BoardBuilder b(board);
  b.Circle(AtMm(10, -5), Mm(2.0), Mm(1.8), LayerC1);
  // The pad radius is 1.7 mm and the ring's inner edge is 1.8 mm from the shared centre, so the
  // copper sits 0.1 mm apart inside the ring's outline.
  b.Pad(AtMm(10, -5), Mm(1.7), Mm(0.4), FormRound, LayerC1);
  const auto found = Check(board, CopperRule(0.15));
  ASSERT_EQ(Kinds(found), "copper-distance");
  EXPECT_EQ(found[0].Measured, IntMm(0.1));
}

TEST(DesignRules, ViaThroughAnSmdPadOnTheOtherSide) {
  Board board = testing::SmallBoard();
  BoardBuilder b(board);
  b.Smd(AtMm(5, -5), Mm(1), Mm(1), LayerC2);
  // The drill spans 5.4 to 5.8 mm and the pad ends at 5.5 mm. The second via's drill spans 5.55 to
  // 5.95 mm. The finding names the pad and the first via on the pad's layer.
  b.Via(AtMm(5.6, -5), Mm(0.4), Mm(0.2));   // drill reaches 0.1 mm into the pad
  b.Via(AtMm(5.75, -5), Mm(0.4), Mm(0.2));  // drill 0.05 mm clear of it
  const auto found = Check(board, Only(&DrcSettings::HolesInSmdPads));
  ASSERT_EQ(Kinds(found), "drill-on-smd-pad");
  EXPECT_EQ(found[0].Elements, (std::vector<int>{0, 1}));
  EXPECT_EQ(found[0].Layer, LayerC2);
}

TEST(DesignRules, SilkscreenWidthOfDiscsRingsAndTracks) {
  Board board = testing::SmallBoard();
  BoardBuilder b(board);
  // The 1 mm dot is wide enough. The 0.1 mm ring and the 0.1 mm S2 track are both reported, the
  // ring as element 1 with no outlines.
  b.Circle(AtMm(3, -5), Mm(0.5), Mm(0.5), LayerS1, 0, 0, true);  // a filled dot: 1 mm across
  b.Circle(AtMm(8, -5), Mm(1.0), Mm(0.9), LayerS1);              // a ring of 0.1 mm
  b.Track(LayerS2, IntMm(0.1), {AtMm(12, -5), AtMm(15, -5)});
  const auto found = Check(board, Only(&DrcSettings::SilkscreenMin));
  ASSERT_EQ(Kinds(found), "silkscreen-too-thin silkscreen-too-thin");
  EXPECT_EQ(found[0].Elements, (std::vector<int>{1}));
  EXPECT_TRUE(found[0].Outlines.empty());
  EXPECT_EQ(found[1].Outlines.size(), 1u) << "a track carries its segment outlines";
  EXPECT_EQ(found[1].Layer, LayerS2);
}

TEST(DesignRules, SilkscreenOnPadsOfItsSide) {
  Board board = testing::SmallBoard();
  BoardBuilder b(board);
  b.Smd(AtMm(5, -5), Mm(1), Mm(1), LayerC1);
  // The pad spans y −5.5 to −4.5. The third track's top edge is at −5.6, which is 0.1 mm below it.
  b.Track(LayerS1, IntMm(0.2), {AtMm(4, -5), AtMm(6, -5)});      // across the pad: reported
  b.Track(LayerS2, IntMm(0.2), {AtMm(4, -5), AtMm(6, -5)});      // other side: not
  b.Track(LayerS1, IntMm(0.2), {AtMm(4, -5.7), AtMm(6, -5.7)});  // 0.1 mm clear: not
  const auto found = Check(board, Only(&DrcSettings::SilkscreenOnPads));
  ASSERT_EQ(Kinds(found), "silkscreen-on-pad");
  EXPECT_EQ(found[0].Elements, (std::vector<int>{0, 1}));
  EXPECT_EQ(found[0].Layer, LayerS1);
}

TEST(DesignRules, SolderMaskOfPadsAndOthers) {
  Board board = testing::SmallBoard();
  BoardBuilder b(board);
  // Only the SMD with SolderMask 0 and the track with SolderMask 1 (elements 0 and 2) are
  // reported. The track finding carries outlines.
  b.Smd(AtMm(5, -5), Mm(1), Mm(1), LayerC1).SolderMask = 0;
  b.Smd(AtMm(8, -5), Mm(1), Mm(1), LayerC1).SolderMask = 1;
  b.Track(LayerC1, IntMm(0.3), {AtMm(2, -8), AtMm(8, -8)}).SolderMask = 1;
  b.Track(LayerC1, IntMm(0.3), {AtMm(2, -9), AtMm(8, -9)}).SolderMask = 0;
  DrcSettings rules = Only(&DrcSettings::PadsWithoutMask);
  rules.MaskOutsidePads = true;
  const auto found = Check(board, rules);
  ASSERT_EQ(Kinds(found), "pad-without-mask mask-on-other-object");
  EXPECT_EQ(found[0].Elements, (std::vector<int>{0}));
  EXPECT_EQ(found[1].Elements, (std::vector<int>{2}));
  EXPECT_FALSE(found[1].Outlines.empty());
}

TEST(DesignRules, WindowReportsOnlyMarkersInIt) {
  Board board = testing::SmallBoard();
  BoardBuilder b(board);
  for (double x : {3.0, 15.0}) {
    b.Track(LayerC1, IntMm(0.3), {AtMm(x, -5), AtMm(x + 1, -5)});
    b.Track(LayerC1, IntMm(0.3), {AtMm(x, -4.6), AtMm(x + 1, -4.6)});
  }
  // The window covers x from 10 to 20 mm, so only the pair at x = 15 is reported. Those tracks are
  // elements 2 and 3.
  const RectI window{IntMm(10), IntMm(-10), IntMm(20), 0};
  const auto found = CheckDesignRules(board, CopperRule(0.15), window);
  ASSERT_EQ(Kinds(found), "copper-distance");
  EXPECT_EQ(found[0].Elements, (std::vector<int>{2, 3}));
}

TEST(DesignRules, MarkerIsWidenedToHalfAMillimetre) {
  // Each side grows by 2000 units, and an axis still under 5000 is centred to 5000. Width 100
  // becomes −2450..2550, height 20000 becomes −2000..22000, and 1000 + 4000 gives exactly 5000.
  EXPECT_EQ(WidenMarker({0, 0, 100, 20000}), (RectI{-2450, -2000, 2550, 22000}));
  EXPECT_EQ(WidenMarker({0, 0, 1000, 1000}), (RectI{-2000, -2000, 3000, 3000}));
}

TEST(DesignRules, TextsInEveryLanguage) {
  // Language 0 is German, 1 is English and 2 is French. The loop requires a non-empty text for
  // every kind in each of these three.
  EXPECT_EQ(ViolationText(ViolationKind::HoleDistance, 2), "Perçages trop près");
  EXPECT_EQ(ViolationText(ViolationKind::CopperDistance, 0), "Abstand");
  EXPECT_EQ(ViolationText(ViolationKind::PlaneShort, 1), "Short to ground plane");
  EXPECT_EQ(ViolationText(ViolationKind::PlaneDistance, 2), "Distance depuis plan de masse");
  for (int k = 0; k < ViolationKindCount; ++k)
    for (int language = 0; language < 3; ++language) EXPECT_FALSE(ViolationText(ViolationKind(k), language).empty());
}

// ---- Runs on the big board ----

class BigBoardRuns : public ::testing::Test {
 protected:
  // The big board is built once for the whole suite, deleted in teardown, and Big returns its
  // first board.
  static void SetUpTestSuite() { doc_ = new LayoutDocument(MakeBigBoard(200)); }
  static void TearDownTestSuite() {
    delete doc_;
    doc_ = nullptr;
  }
  static const Board& Big() { return *doc_->Boards[0]; }
  static LayoutDocument* doc_;
};
LayoutDocument* BigBoardRuns::doc_ = nullptr;

// Compares kind, elements, marker, layer and measured value in order. Required and Outlines are
// not compared.
bool SameViolations(const std::vector<Violation>& a, const std::vector<Violation>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Kind != b[i].Kind || a[i].Elements != b[i].Elements || !(a[i].Marker == b[i].Marker) ||
        a[i].Layer != b[i].Layer || a[i].Measured != b[i].Measured)
      return false;
  return true;
}

TEST_F(BigBoardRuns, OneAndTwoThreadsAgree) {
  DrcSettings rules;
  rules.CopperGapValue = IntMm(0.3);
  const RectI area = CompleteCheckArea(Big().Settings);
  // {} passes no progress callback and the last argument is the thread count. Equal lists mean the
  // findings and their order do not depend on threading.
  const auto one = CheckDesignRules(Big(), rules, area, {}, 1);
  const auto two = CheckDesignRules(Big(), rules, area, {}, 2);
  EXPECT_FALSE(one.empty());
  EXPECT_TRUE(SameViolations(one, two));
}

TEST_F(BigBoardRuns, CopperFindingsJoinDifferentGroupsOnly) {
  const ConnectivityIndex index(Big());
  DrcSettings rules = CopperRule(0.5);
  const auto found = Check(Big(), rules);
  ASSERT_FALSE(found.empty());
  for (const Violation& v : found) {
    if (v.Kind != ViolationKind::CopperDistance) continue;  // the plane findings name a pad and its neighbour
    ASSERT_EQ(v.Elements.size(), 2u);
    // Copper findings only join elements of different nets, name them in ascending order and
    // measure below the rule.
    EXPECT_NE(index.NetOf(v.Elements[0]), index.NetOf(v.Elements[1]));
    EXPECT_LT(v.Elements[0], v.Elements[1]);
    EXPECT_LT(v.Measured, v.Required);
  }
}

TEST_F(BigBoardRuns, StoppingKeepsTheEarlierChecks) {
  DrcSettings rules;
  const RectI area = CompleteCheckArea(Big().Settings);
  const auto all = CheckDesignRules(Big(), rules, area);
  int firstTotal = 0;
  int calls = 0;
  // Stop at the first report after half the work.
  const auto stopped = CheckDesignRules(Big(), rules, area, [&](int done, int total) {
    ++calls;
    firstTotal = total;
    // Returning false stops the check once half the reported total is done. The remaining checks
    // add nothing.
    return done < total / 2;
  });
  EXPECT_GT(calls, 1);
  EXPECT_LT(stopped.size(), all.size());
  ASSERT_LE(stopped.size(), all.size());
  // The stopped run is a prefix of the full run, element lists matching finding by finding.
  for (size_t i = 0; i < stopped.size(); ++i) EXPECT_EQ(stopped[i].Elements, all[i].Elements) << i;
  EXPECT_GT(firstTotal, 0);
}

}  // namespace
}  // namespace lumvek
