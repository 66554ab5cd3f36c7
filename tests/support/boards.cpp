/*
 * Builds the small empty board from settings of 20 by 10 mm.
 */
#include "support/boards.h"

#include "tools/lengths.h"

namespace lumvek::testing {

using namespace lumvek::lengths;

Board SmallBoard() {
  Board board;
  board.Settings = NewBoardSettings(20_mm, 10_mm, false);
  return board;
}

}  // namespace lumvek::testing
