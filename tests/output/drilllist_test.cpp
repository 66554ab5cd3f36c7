/*
 * Tests BuildDrillList, which gathers a board's drilled pads into tools keyed by drill size. It
 * drops holes lying within others and orders each tool's holes by nearest neighbour from the lower
 * left corner. The tests also cover the text lines and the silkscreen warning built from the list.
 * Describe turns the tools into "key: indices" lines, so each expectation is a single string
 * naming pads by board index.
 */
#include "geometry/padshapes.h"

#include <gtest/gtest.h>

#include "model/language.h"
#include "output/drilllist.h"
#include "support/boards.h"
#include "tools/lengths.h"

namespace lumvek {
namespace {

using namespace lumvek::lengths;
using testing::SmallBoard;

Element& AddPad(Board& board, float x, float y, float drillDiameter, int layer = LayerC1, bool through = false) {
  board.Objects.push_back(NewPad({x, y}, drillDiameter, drillDiameter / 2, FormRound, layer));
  board.Objects.back()->ThroughPlated = through ? 1 : 0;
  return *board.Objects.back();
}

// "key: i j k" per tool, the pads given by their index in the board.
std::string Describe(const Board& board, const std::vector<DrillTool>& tools) {
  std::string s;
  for (const auto& tool : tools) {
    s += std::to_string(tool.Key) + ":";
    for (const Element* pad : tool.Pads)
      for (size_t i = 0; i < board.Objects.size(); ++i)
        if (board.Objects[i].get() == pad) s += " " + std::to_string(i);
    s += "\n";
  }
  return s;
}

// The smaller hole goes when its centre distance plus its radius minus the larger radius is under
// 0.05 mm, that is, when it reaches less than 0.05 mm beyond the bigger hole. Two equal holes that
// close leave only one: the later one when stacked, the earlier one when 0.04 mm apart.
TEST(DrillList, HolesInsideHoles) {
  const struct {
    const char* what;
    float dx;         // second pad's offset from the first (board units)
    float drill1, drill2;
    const char* tools;
  } cases[] = {
      {"identical stacked pads leave the later one", 0, 0.8_mm, 0.8_mm, "8000: 1\n"},
      {"a smaller hole at the same centre goes", 0, 0.8_mm, 1_mm, "10000: 1\n"},
      {"also when it comes later", 0, 1_mm, 0.8_mm, "10000: 0\n"},
      // 0.3 + 0.4 − 0.5 = 0.2 mm ≥ 0.05 mm: both stay.
      {"0.3 mm apart both stay", 0.3_mm, 0.8_mm, 1_mm, "8000: 0\n10000: 1\n"},
      // 0.09 + 0.4 − 0.5 = −0.01 mm: the small one reaches less than 0.05 mm out.
      {"0.09 mm apart the small one goes", 0.09_mm, 0.8_mm, 1_mm, "10000: 1\n"},
      // 0.14 + 0.4 − 0.5 = 0.04 mm < 0.05 mm.
      {"0.14 mm apart the small one goes", 0.14_mm, 0.8_mm, 1_mm, "10000: 1\n"},
      {"0.16 mm apart both stay", 0.16_mm, 0.8_mm, 1_mm, "8000: 0\n10000: 1\n"},
      {"equal drills 0.04 mm apart: the earlier goes", 0.04_mm, 0.8_mm, 0.8_mm, "8000: 1\n"},
  };
  for (const auto& c : cases) {
    Board board = SmallBoard();
    AddPad(board, 5_mm, -5_mm, c.drill1);
    AddPad(board, 5_mm + c.dx, -5_mm, c.drill2);
    EXPECT_EQ(Describe(board, BuildDrillList(board)), c.tools) << c.what;
  }
}

// Per pad: a zero drill makes no hole, and silkscreen pads are skipped but counted by
// SilkscreenDrillCount. Outline and inner-layer pads are drilled, and the SMD pad is not.
// ThroughPads and SimpleDrillings choose vias and plain holes, RoundingStep merges near sizes,
// SingleTool puts everything under key 0, and SelectedOnly keeps pad 6.
TEST(DrillList, CandidatesAndTools) {
  Board board = SmallBoard();
  AddPad(board, 10000, -10000, 8000);                       // 0
  AddPad(board, 30000, -10000, 8001);                       // 1: a tool of its own
  AddPad(board, 50000, -10000, 0);                          // 2: no drill, no hole
  AddPad(board, 70000, -10000, 8000, LayerS1);              // 3: silkscreen: ignored
  AddPad(board, 90000, -10000, 12000, LayerC2, true);       // 4: via
  AddPad(board, 110000, -10000, 6000, LayerO);              // 5: outline
  AddPad(board, 130000, -10000, 6000, LayerI1).Selected = 1; // 6
  board.Objects.push_back(NewSmdPad({150000, -10000}, 10000, 10000, LayerC1));
  EXPECT_EQ(Describe(board, BuildDrillList(board)), "6000: 5 6\n8000: 0\n8001: 1\n12000: 4\n");
  DrillListOptions options;
  options.ThroughPads = false;
  EXPECT_EQ(Describe(board, BuildDrillList(board, options)), "6000: 5 6\n8000: 0\n8001: 1\n");
  options = {};
  options.SimpleDrillings = false;
  EXPECT_EQ(Describe(board, BuildDrillList(board, options)), "12000: 4\n");
  options = {};
  options.RoundingStep = 2;  // to 0.2 mm: 0.6 → 0.6, 0.8001 → 0.8
  EXPECT_EQ(Describe(board, BuildDrillList(board, options)), "6000: 5 6\n8000: 0 1\n12000: 4\n");
  options.RoundingStep = 1;
  EXPECT_EQ(Describe(board, BuildDrillList(board, options)), "6000: 5 6\n8000: 0 1\n12000: 4\n");
  options = {};
  options.SingleTool = true;
  EXPECT_EQ(Describe(board, BuildDrillList(board, options)), "0: 0 1 4 5 6\n");
  options = {};
  options.SelectedOnly = true;
  EXPECT_EQ(Describe(board, BuildDrillList(board, options)), "6000: 6\n");
  EXPECT_EQ(SilkscreenDrillCount(board), 1);
}

// Each tool's chain starts from the hole nearest SmallBoard's lower left corner and then moves to
// the nearest unvisited hole. The next tool starts again from the corner.
TEST(DrillList, HolesOfEachToolStartNearTheLowerLeftCorner) {
  Board board = SmallBoard();
  AddPad(board, 190000, -10000, 8000);  // 0: top right
  AddPad(board, 20000, -80000, 8000);   // 1
  AddPad(board, 10000, -90000, 8000);   // 2: nearest to (0, −100000)
  AddPad(board, 100000, -50000, 8000);  // 3
  AddPad(board, 30000, -70000, 6000);   // 4
  AddPad(board, 5000, -5000, 6000);     // 5
  // 2 → 1 (14142) → 3 (85440) → 0; the 0.6 mm tool starts again at the corner: 4 then 5.
  EXPECT_EQ(Describe(board, BuildDrillList(board)), "6000: 4 5\n8000: 2 1 3 0\n");
  // On equal distance the earlier hole comes first: 1 and 2 are both 1 mm
  // from the corner; from 1, hole 0 is nearer than 2.
  Board tie = SmallBoard();
  AddPad(tie, 10000, -90000, 8000);
  AddPad(tie, 0, -90000, 8000);
  AddPad(tie, 10000, -100000, 8000);
  EXPECT_EQ(Describe(tie, BuildDrillList(tie)), "8000: 1 0 2\n");
}

// DrillListLines gives one line per tool with a count and a diameter, in mm with two decimals or
// in whole mil, then a rule and the total. So 3.175 mm shows as 3.18 mm, and 0.8 mm shows as 31
// mil.
TEST(DrillList, TextAndWarning) {
  Board board = SmallBoard();
  AddPad(board, 10000, -10000, 8000);
  AddPad(board, 30000, -10000, 8000);
  AddPad(board, 50000, -10000, 3.175_mm);  // 125 mil
  const auto tools = BuildDrillList(board);
  EXPECT_EQ(DrillListLines(tools, false),
            (std::vector<std::string>{"   2 x     0.80 mm", "   1 x     3.18 mm", "----------------", "   3 drillings"}));
  EXPECT_EQ(DrillListLines(tools, true),
            (std::vector<std::string>{"   2 x       31 mil", "   1 x      125 mil", "----------------", "   3 drillings"}));
  // The language index is set back to 1 at the end, so tests run later do not get French texts.
  SetLanguageIndex(2);
  EXPECT_EQ(DrillListLines({}, false).back(), "   0 percages");
  EXPECT_EQ(SilkscreenDrillsMessage(2), "Il y a 2 perçages sur la couche sérigraphie.\rCes perçages seront ignorés.");
  SetLanguageIndex(1);
}

}  // namespace
}  // namespace lumvek
