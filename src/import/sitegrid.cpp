#include "import/sitegrid.h"

#include <algorithm>

namespace lumvek {

namespace {
// Wider than every reach the reader asks for, so that a search looks at a few cells only.
constexpr int64_t kCellSize = 1024;
}  // namespace

int64_t SiteGrid::Cell(int64_t v) {
  // Floor division; positions are clamped far inside the int64 range.
  return v >= 0 ? v / kCellSize : -((-v + kCellSize - 1) / kCellSize);
}

size_t SiteGrid::Add(const Site& site) {
  sites_.push_back(site);
  cells_[{Cell(site.X), Cell(site.Y)}].push_back(sites_.size() - 1);
  return sites_.size() - 1;
}

std::vector<size_t> SiteGrid::Near(int64_t x, int64_t y, int64_t reach) const {
  std::vector<size_t> found;
  for (int64_t cx = Cell(x - reach); cx <= Cell(x + reach); ++cx)
    for (int64_t cy = Cell(y - reach); cy <= Cell(y + reach); ++cy) {
      const auto cell = cells_.find({cx, cy});
      if (cell == cells_.end()) continue;
      for (size_t handle : cell->second) {
        const Site& s = sites_[handle];
        if (!s.Removed && std::max(s.X, x) - std::min(s.X, x) <= reach && std::max(s.Y, y) - std::min(s.Y, y) <= reach)
          found.push_back(handle);
      }
    }
  std::sort(found.begin(), found.end(), [&](size_t a, size_t b) { return sites_[a].Order < sites_[b].Order; });
  return found;
}

}  // namespace lumvek
