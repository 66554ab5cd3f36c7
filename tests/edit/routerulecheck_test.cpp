#include "edit/routerulecheck.h"

#include <gtest/gtest.h>

#include "check/connectivity.h"
#include "support/fixtures.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

// A foreign track along y = −10 mm on C2 (0.4 mm wide); the candidate runs
// parallel to it at a given gap between their edges.
struct Scene {
  Scene() {
    board.Settings = NewBoardSettings(IntMm(40), IntMm(30), false);
    board.Settings.ActiveLayer = LayerC2;
    BoardBuilder(board).Track(LayerC2, IntMm(0.4), {AtMm(5, -10), AtMm(35, -10)}).Clearance = 0;
  }
  Element Candidate(double gapMm) const {
    Element track;
    track.Kind = KindTrack;
    track.Layer = LayerC2;
    track.SetLineWidth(IntMm(0.4));
    track.Clearance = 0;
    const float y = float(IntMm(-10 + 0.4 + gapMm));
    track.Points = {{float(IntMm(8)), y}, {float(IntMm(30)), y}};
    return track;
  }
  Board board;
};

TEST(RuleCheckForRoute, TheLargerOfRouterClearanceAndCopperRuleDecides) {
  struct Case {
    const char* Name;
    double GapMm;
    bool CopperRuleOn;
    double CopperRuleMm;
    double RouterClearanceMm;
    bool Laid;
  } cases[] = {
      {"well clear", 2.0, true, 0.5, 0.2, true},
      {"clear of the router's clearance, inside the rule", 0.3, true, 0.5, 0.2, false},
      {"the rule switched off", 0.3, false, 0.5, 0.2, true},
      {"inside the router's own clearance", 0.15, false, 0.5, 0.2, false},
      {"exactly at the rule", 0.5, true, 0.5, 0.2, true},
  };
  for (const Case& c : cases) {
    Scene s;
    DrcSettings rules;
    rules.CopperGap = c.CopperRuleOn;
    rules.CopperGapValue = IntMm(c.CopperRuleMm);
    const RouteCheck check = RuleCheckForRoute(rules, IntMm(c.RouterClearanceMm));
    const Element candidate = s.Candidate(c.GapMm);
    const ConnectivityIndex nets(s.board);
    EXPECT_EQ(check(s.board, RouteCandidate{candidate, -1, -1, nets}), c.Laid) << c.Name;
  }
}

// Copper of the nets of the two pads is no obstacle: the track may pass it closely.
TEST(RuleCheckForRoute, CopperOfThePadsNetsIsPassedClosely) {
  Scene s;
  BoardBuilder b(s.board);
  b.Smd(AtMm(8, -9.5), Mm(0.5), Mm(0.5), LayerC2);  // pad A, touching the foreign track's net? no: its own
  b.Track(LayerC2, IntMm(0.4), {AtMm(8, -9.5), AtMm(8, -6)}).Clearance = 0;  // A's net, near the candidate
  const ConnectivityIndex nets(s.board);
  Element candidate = s.Candidate(3.0);  // at y = −6.6: 0.4 mm from A's track end... along it
  candidate.Points = {{float(IntMm(8.3)), float(IntMm(-7))}, {float(IntMm(30)), float(IntMm(-7))}};
  DrcSettings rules;
  const RouteCheck check = RuleCheckForRoute(rules, IntMm(0.2));
  EXPECT_TRUE(check(s.board, RouteCandidate{candidate, 1, -1, nets})) << "A's own copper";
  EXPECT_FALSE(check(s.board, RouteCandidate{candidate, -1, -1, nets})) << "the same copper of another net";
}

}  // namespace
}  // namespace lumvek
