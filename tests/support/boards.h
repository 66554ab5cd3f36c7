#pragma once
// Boards that several tests of the writers start from.
#include "model/board.h"

namespace lumvek::testing {

// An empty single-layer 20 × 10 mm board (x 0..20 mm, y −10..0 mm) on which
// a test places each element by hand.
Board SmallBoard();

}  // namespace lumvek::testing
