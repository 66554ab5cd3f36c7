#pragma once
// Clean-up of a board's element list after reading and before writing a document.
#include <vector>

#include "model/board.h"

namespace lumvek {

// Removes tracks and zones with fewer than 2 points, elements of layer 0 or
// kind 0 and texts without strokes; clears ThroughPlated on silkscreen pads;
// spreads the radii of a circle whose inner radius exceeds the outer one around
// their mean; rebuilds pads whose point count does not fit their form; brings
// text rotation into [0, 360000).
void CleanObjectList(ElementList& list);

// Per element: whether its unit (ElementUnit) lies completely outside the
// board area (0, 0)-(width, -height), judged by a conservative extent.
std::vector<char> ElementsOfUnitsOutsideBoard(const Board& board);
bool HasUnitsOutsideBoard(const Board& board);

// Deletes every element unit (ElementUnit) whose bounding rectangle lies
// completely outside the board area (0, 0)-(width, -height).
void RemoveUnitsOutsideBoard(Board& board);

}  // namespace lumvek
