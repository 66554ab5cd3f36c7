#include "edit/routerulecheck.h"

#include <gtest/gtest.h>

#include "check/designrules.h"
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
    const RouteCheck check = RuleCheckForRoute(s.board, rules, IntMm(c.RouterClearanceMm));
    EXPECT_EQ(check(s.board, s.Candidate(c.GapMm)), c.Laid) << c.Name;
    EXPECT_EQ(s.board.Objects.size(), 1u) << c.Name << ": the track is taken out again";
  }
}

// Findings that were there before the track do not stop it.
TEST(RuleCheckForRoute, OnlyFindingsTheTrackAddsCount) {
  Scene s;
  BoardBuilder(s.board).Track(LayerC2, IntMm(0.4), {AtMm(5, -20), AtMm(35, -20.5)}).Clearance = 0;
  BoardBuilder(s.board).Track(LayerC2, IntMm(0.4), {AtMm(5, -20.5), AtMm(35, -21.0)}).Clearance = 0;
  DrcSettings rules;  // copper 0.15 mm: the two tracks 0.1 mm apart break it already
  ASSERT_EQ(CheckDesignRules(s.board, rules, CompleteCheckArea(s.board.Settings)).size(), 1u);
  const RouteCheck check = RuleCheckForRoute(s.board, rules, IntMm(0.2));
  Element candidate = s.Candidate(2.0);
  EXPECT_TRUE(check(s.board, candidate));
  candidate.Points = {{float(IntMm(8)), float(IntMm(-18))}, {float(IntMm(30)), float(IntMm(-18))}};
  EXPECT_TRUE(check(s.board, candidate)) << "near the old finding, clear itself";
}

}  // namespace
}  // namespace lumvek
