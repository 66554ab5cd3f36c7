#pragma once
// Rubber bands already realised in copper, and their removal.
#include <string>
#include <utility>
#include <vector>

#include "check/connectivity.h"
#include "model/board.h"

namespace lumvek {

// Every rubber band of the board once, as element indices (a < b), ordered by
// a then b. A band listed at one end only counts as well.
std::vector<std::pair<int, int>> RubberBandPairs(const Board& board, const ConnectivityIndex& index);

// A band is realised when both ends are in the same net (copper and planes,
// without rubber bands).
bool IsRealised(const ConnectivityIndex& index, int a, int b);

struct BandCounts {
  int Removed = 0;
  int Remaining = 0;
};

// Removes every realised band from both ends, deciding once per band (deciding
// per end could leave a band at one end only). The index must describe the
// board; it still does afterwards, as bands are not part of what it describes.
// The list is simply edited: the caller records the undo step first.
BandCounts RemoveRealisedConnections(Board& board, const ConnectivityIndex& index);
// The same with an index built for the purpose.
BandCounts RemoveRealisedConnections(Board& board);

// The report shown afterwards, one count per band (lines separated by CR).
std::string RemovedConnectionsMessage(const BandCounts& counts);

}  // namespace lumvek
