#pragma once
// A grid over the quick extents of a board's elements, so that picking looks
// only at the elements near a point instead of walking the whole list.
//
// The index describes the list as it was when built: whoever changes the
// elements builds it again (the editor does so after every change of the board).
#include <cstdint>
#include <vector>

#include "geometry/bounds.h"
#include "geometry/units.h"
#include "model/element.h"

namespace lumvek {

class ExtentIndex {
 public:
  // Indexes every element's QuickExtent widened by its clearance.
  void Build(const ElementList& list);

  // Whether the index was built from exactly these elements in this order.
  bool Describes(const ElementList& list) const;

  // Indices of the elements whose indexed extent, widened by `reach`, may
  // contain the point, from the last (topmost) to the first.
  std::vector<int> Candidates(PointI p, int32_t reach) const;

  // Indices of the elements whose indexed extent meets the rectangle, in list
  // (drawing) order. The work grows with the elements near the rectangle, not
  // with the size of the board.
  std::vector<int> CandidatesIn(const RectI& area) const;

  // The indexed extent of element i: its QuickExtent widened by its clearance.
  const RectI& Extent(int i) const { return extents_[i]; }

 private:
  int CellX(int64_t x) const;
  int CellY(int64_t y) const;

  std::vector<const Element*> elements_;
  std::vector<RectI> extents_;
  std::vector<std::vector<int>> cells_;
  std::vector<int> large_;  // elements covering many cells: always candidates
  RectI area_;
  int64_t cellSize_ = 1;
  int columns_ = 0, rows_ = 0;
};

}  // namespace lumvek
