/*
 * Builds a uniform grid over the clearance-widened quick extents of a board's elements and answers
 * point and rectangle queries from it. Build stores each element's pointer and extent in list
 * order, sizes the grid to at most 256 cells per side over their union, and files each index in
 * every cell its extent touches, or once in large_ when that would be more than 64 cells. Both
 * queries read only these vectors, so their results hold until the next Build.
 */
#include "geometry/extentindex.h"

#include <algorithm>

namespace lumvek {

namespace {
constexpr int kMaxCellsPerSide = 256;
constexpr int64_t kLargeCellCount = 64;  // more cells than this: kept in the large list
}  // namespace

// Coordinates outside the indexed area clamp to the border cells, so a query that reaches past it
// still lands in the grid.
int ExtentIndex::CellX(int64_t x) const {
  return int(std::clamp<int64_t>((x - area_.MinX) / cellSize_, 0, columns_ - 1));
}
int ExtentIndex::CellY(int64_t y) const { return int(std::clamp<int64_t>((y - area_.MinY) / cellSize_, 0, rows_ - 1)); }

void ExtentIndex::Build(const ElementList& list) {
  elements_.clear();
  extents_.clear();
  cells_.clear();
  large_.clear();
  area_ = {};
  elements_.reserve(list.size());
  extents_.reserve(list.size());
  for (const auto& e : list) {
    RectI r = QuickExtent(*e);
    // A negative clearance widens nothing, and an empty extent stays empty.
    const int32_t c = std::max(e->Clearance, 0);
    if (!r.IsEmpty()) r = {r.MinX - c, r.MinY - c, r.MaxX + c, r.MaxY + c};
    elements_.push_back(e.get());
    extents_.push_back(r);
    area_.Unite(r);
  }
  if (area_.IsEmpty()) return;
  const int64_t w = int64_t(area_.MaxX) - area_.MinX + 1, h = int64_t(area_.MaxY) - area_.MinY + 1;
  // The smallest whole cell size that fits both sides into 256 cells: an area 1,000,000 by 500,000
  // gives cells of 3907 and a grid of 256 columns by 128 rows.
  cellSize_ = std::max<int64_t>({1, (w + kMaxCellsPerSide - 1) / kMaxCellsPerSide,
                                 (h + kMaxCellsPerSide - 1) / kMaxCellsPerSide});
  columns_ = int((w + cellSize_ - 1) / cellSize_);
  rows_ = int((h + cellSize_ - 1) / cellSize_);
  cells_.assign(size_t(columns_) * rows_, {});
  for (int i = 0; i < int(extents_.size()); ++i) {
    const RectI& r = extents_[i];
    if (r.IsEmpty()) continue;
    const int x0 = CellX(r.MinX), x1 = CellX(r.MaxX), y0 = CellY(r.MinY), y1 = CellY(r.MaxY);
    if (int64_t(x1 - x0 + 1) * (y1 - y0 + 1) > kLargeCellCount) {
      large_.push_back(i);
      continue;
    }
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) cells_[size_t(y) * columns_ + x].push_back(i);
  }
}

bool ExtentIndex::Describes(const ElementList& list) const {
  if (list.size() != elements_.size()) return false;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() != elements_[i]) return false;
  return true;
}

std::vector<int> ExtentIndex::Candidates(PointI p, int32_t reach) const {
  std::vector<int> out;
  auto near = [&](int i) {
    const RectI& r = extents_[i];
    // Compared in 64 bits, so adding reach near the int32 ends cannot overflow.
    return !r.IsEmpty() && int64_t(p.x) >= int64_t(r.MinX) - reach && int64_t(p.x) <= int64_t(r.MaxX) + reach &&
           int64_t(p.y) >= int64_t(r.MinY) - reach && int64_t(p.y) <= int64_t(r.MaxY) + reach;
  };
  for (int i : large_)
    if (near(i)) out.push_back(i);
  // A point farther than reach from the whole area meets no extent; the empty check skips a build
  // that indexed nothing.
  if (!cells_.empty() && int64_t(p.x) + reach >= area_.MinX && int64_t(p.x) - reach <= area_.MaxX &&
      int64_t(p.y) + reach >= area_.MinY && int64_t(p.y) - reach <= area_.MaxY) {
    const int x0 = CellX(int64_t(p.x) - reach), x1 = CellX(int64_t(p.x) + reach);
    const int y0 = CellY(int64_t(p.y) - reach), y1 = CellY(int64_t(p.y) + reach);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        for (int i : cells_[size_t(y) * columns_ + x])
          if (near(i)) out.push_back(i);
  }
  // An element sits in each cell its extent touches, so duplicates are removed; descending order
  // puts the topmost element first.
  std::sort(out.begin(), out.end(), std::greater<int>());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<int> ExtentIndex::CandidatesIn(const RectI& area) const {
  std::vector<int> out;
  if (area.IsEmpty()) return out;
  if (!area.Intersects(area_)) return out;  // area_ holds every extent
  const int x0 = CellX(area.MinX), x1 = CellX(area.MaxX), y0 = CellY(area.MinY), y1 = CellY(area.MaxY);
  // On a 256 by 128 grid this walk is taken above 8192 cells; it yields indices in order and
  // without duplicates, so it returns directly.
  if (int64_t(x1 - x0 + 1) * (y1 - y0 + 1) * 4 > int64_t(columns_) * rows_) {
    // Most of the board in view: one walk over the extents is cheaper than
    // collecting the many cells and removing the duplicates.
    for (int i = 0; i < int(extents_.size()); ++i)
      if (extents_[i].Intersects(area)) out.push_back(i);
    return out;
  }
  for (int i : large_)
    if (extents_[i].Intersects(area)) out.push_back(i);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      for (int i : cells_[size_t(y) * columns_ + x])
        if (extents_[i].Intersects(area)) out.push_back(i);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace lumvek
