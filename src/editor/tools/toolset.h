#pragma once
// The tools of the drawing area, one per tool mode: edit (0), track (1), pad
// (2), zone (5), circle (6), text (7), floating set (12), measure (13), SMD pad
// (14), solder mask (15) and rectangle (17). The zoom and photo-view modes are
// handled by the board view itself; connection, test and autoroute modes have
// tools of their own elsewhere.
#include <map>
#include <memory>

#include "editor/tools/boardtool.h"

namespace lumvek {

using TBoardTools = std::map<int, std::unique_ptr<TBoardTool>>;

TBoardTools MakeBoardTools(TToolHost& host);

}  // namespace lumvek
