#pragma once
// The drill list: the pads of a board that need a hole, without holes that lie
// inside other holes, grouped into tools by diameter and ordered for short
// travel. The Excellon writer, the drill list display and isolation milling
// all start from it.
#include <cstdint>
#include <string>
#include <vector>

#include "model/board.h"

namespace lumvek {

struct DrillTool {
  int32_t Key = 0;                    // diameter in board units (0 in single-tool mode)
  std::vector<const Element*> Pads;   // in drilling order; elements of the board
};

struct DrillListOptions {
  bool SimpleDrillings = true;  // pads that are not through-plated
  bool ThroughPads = true;      // through-plated pads (vias)
  bool SingleTool = false;      // one tool with key 0 for every hole
  int RoundingStep = 0;         // diameters keyed exactly (0), to 0.1 mm (1) or to 0.2 mm (2)
  bool SelectedOnly = false;
};

// Tools in ascending order of their key. Candidates are the pads on a copper
// or the outline layer whose keyed diameter is above 0. A hole inside another
// (all polygon vertices inside, or the smaller circle reaching less than
// 0.05 mm beyond the larger) is dropped; of two equal stacked holes the later
// one stays. Each tool's holes are ordered by nearest neighbour from the
// board's lower-left corner (0, −H).
std::vector<DrillTool> BuildDrillList(const Board& board, const DrillListOptions& options = {});

// Pads with a drill on a layer that is neither copper nor outline: they are
// ignored, and the user is told so.
int SilkscreenDrillCount(const Board& board);
std::string SilkscreenDrillsMessage(int count);

// The drill list as the display shows it: one line per tool (count, " x ",
// diameter in mm with two decimals or in mil), a rule and the total.
std::vector<std::string> DrillListLines(const std::vector<DrillTool>& tools, bool inMil);

}  // namespace lumvek
