/*
 * Lists each rubber band once as an ordered pair of element indices, tests whether copper already
 * joins its two ends, and removes the bands that are joined. Removal walks the deduplicated list,
 * so each band is decided and counted once.
 */
#include "check/realisedconnections.h"

#include <algorithm>

#include "model/connections.h"

namespace lumvek {

std::vector<std::pair<int, int>> RubberBandPairs(const Board& board, const ConnectivityIndex& index) {
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < int(board.Objects.size()); ++i)
    for (const Element* partner : board.Objects[i]->Connections) {
      const int j = index.IndexOf(partner);
      // The check drops self-links and partners the index does not know. Min and max make a band
      // listed at both ends give the same pair, and unique then drops the copy.
      if (j >= 0 && j != i) pairs.emplace_back(std::min(i, j), std::max(i, j));
    }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

bool IsRealised(const ConnectivityIndex& index, int a, int b) {
  // Net 0 never counts as joining two ends, even when both are in it.
  return index.NetOf(a) != 0 && index.NetOf(a) == index.NetOf(b);
}

BandCounts RemoveRealisedConnections(Board& board, const ConnectivityIndex& index) {
  BandCounts counts;
  for (const auto& [a, b] : RubberBandPairs(board, index)) {
    if (IsRealised(index, a, b)) {
      RemoveConnection(*board.Objects[a], *board.Objects[b]);
      ++counts.Removed;
    } else {
      ++counts.Remaining;
    }
  }
  return counts;
}

BandCounts RemoveRealisedConnections(Board& board) {
  return RemoveRealisedConnections(board, ConnectivityIndex(board));
}

std::string RemovedConnectionsMessage(const BandCounts& counts) {
  return std::to_string(counts.Removed) + " connections (rubberbands) removed." + "\r" +
         std::to_string(counts.Remaining) + " connections (rubberbands) remaining.";
}

}  // namespace lumvek
